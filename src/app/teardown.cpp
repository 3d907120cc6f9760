#include "app/teardown.h"

#include "core/event_bus.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/text_manager.h"
#include "core/transport.h"

namespace tresk {

void Instance::destroyInstance() {
    MessageHandler::destroyInstance();
    TextManager::destroyInstance();
    NotificationManager::destroyInstance();
    AdapterClientServer::destroyInstance();
    resetGlobals();
}

}  // namespace tresk

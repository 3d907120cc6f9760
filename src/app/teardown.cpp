#include "app/teardown.h"

#include "core/event_bus.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/text_manager.h"
#include "core/transport.h"
#include "rules/svr_bot_helper.h"

namespace tresk {

void Instance::destroyInstance() {
    MessageHandler::destroyInstance();
    TextManager::destroyInstance();
    NotificationManager::destroyInstance();
    AdapterClientServer::destroyInstance();
    SvrBotHelper::reset();
    resetGlobals();
}

}  // namespace tresk

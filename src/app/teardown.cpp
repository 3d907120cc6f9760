#include "app/teardown.h"

#include "core/event_bus.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/text_manager.h"
#include "core/transport.h"
#include "rules/svr_bot_helper.h"
#include "server/match/tresk_game_match_manager.h"
#include "server/server_offline.h"
#include "table_view/card_store.h"

namespace tresk {

void Instance::destroyInstance() {
    MessageHandler::destroyInstance();
    TextManager::destroyInstance();
    NotificationManager::destroyInstance();
    ServerOffline::destroyInstance();
    TreskGameMatchManager::destroyInstance();
    AdapterClientServer::destroyInstance();
    CardStore::destroyInstance();
    SvrBotHelper::reset();
    resetGlobals();
}

}  // namespace tresk

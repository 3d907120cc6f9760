/*
 * Runs the whole teardown in one go, one singleton after another, with no check between the steps.
 * It is called from GameApplication's destructor. The sequence matters wherever one destructor
 * still uses another singleton, so a new entry belongs ahead of those it needs.
 */
#include "app/teardown.h"

#include "client/ads_manager.h"
#include "client/download_manager.h"
#include "client/loading_layer.h"
#include "client/native_callback.h"
#include "client/scene_manager.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "core/message_handler.h"
#include "core/run_state.h"
#include "core/text_manager.h"
#include "core/transport.h"
#include "server/match/tresk_game_match_manager.h"
#include "server/server_offline.h"
#include "table_scene/cheat_card_layer.h"
#include "table_view/card_store.h"
#include "table_view/slot_manager.h"

namespace tresk {

void Instance::destroyInstance() {
    LoadingLayer::destroyInstance();
    SlotManager::destroyInstance();
    CardStore::destroyInstance();
    CheatCardLayer::destroyInstance();
    UserData::destroyInstance();
    SceneManager::destroyInstance();
    ServerOffline::destroyInstance();
    MessageHandler::destroyInstance();
    TextManager::destroyInstance();
    DownloadManager::destroyInstance();
    SoundManager::destroyInstance();
    NotificationManager::destroyInstance();
    TreskGameMatchManager::destroyInstance();
    AdapterClientServer::destroyInstance();
    NativeCallBack::destroyInstance();
    AdsManager::destroyInstance();

    // Last, so that values which the destructors above may still write are put back as well.
    RunState::resetAll();
}

}  // namespace tresk

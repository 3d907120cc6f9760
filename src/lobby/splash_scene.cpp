/*
 * Takes the game from its first frame to the lobby. init() registers the message handlers, starts
 * a one-second check and lets the pictures load in the background. Once the sprite sheets are in
 * and the Java side is ready or has used up its time, the check reads the globals, starts the
 * services and preloads the lobby. Two seconds later finishStartUp() settles the music and asks
 * for the saved match, and the reply to that request opens the lobby.
 */
#include "lobby/splash_scene.h"

#include "bridge/remote_config.h"
#include "client/ads_manager.h"
#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/text_manager.h"
#include "core/transport.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/ui/layout_loader.h"
#include "lobby/lobby_scene.h"
#include "server/server_offline.h"
#include "table_view/card_store.h"

namespace tresk {
namespace {

constexpr char kLayout[] = "ui/SplashScene/SplashScene.csb";
constexpr char kLogo[] = "background/logo.png";
constexpr char kBackdrop[] = "background/splash.jpg";
constexpr char kCheckTimer[] = "check_startup";
constexpr float kPictureFadeSeconds = 0.2f;
constexpr float kCheckInterval = 1;
constexpr double kLongestWaitForJava = 7;
constexpr float kSecondsAfterStart = 2;

/// The game's first frame does not wait for its pictures to be decoded.
void fadeInWhenLoaded(const WeakPtr<Sprite>& sprite, const char* picture) {
    textures().loadAsync(picture, [sprite, picture](Texture* texture) {
        // The load may end after the scene has gone, so the sprite is held weakly. If the picture
        // could not be loaded, the sprite stays as it was.
        if (!texture || !sprite) return;
        sprite->setPicture(picture);
        // Starts from transparent, or the picture would show in full before the fade began.
        sprite->setOpacity(0);
        sprite->run(fadeIn(kPictureFadeSeconds));
    });
}

void readStartUpGlobals() {
    s_versionCode = CallToOtherLanguage::getVersionCode();
    s_versionName = CallToOtherLanguage::getVersionName();
    s_enableShowAds = RemoteConfig::getBoolean("function_show_ads", true);
    s_enableGameService = RemoteConfig::getBoolean("function_game_service_enable", true);
    s_enableSafeArea = CallToOtherLanguage::hasSafeArea();
}

void startServices() {
    AdapterClientServer::getInstance();
    AdsManager::getInstance();
    ServerOffline::getInstance().resetUserData();
    TextManager::getInstance().loadData("localize.json");
    CardStore::getInstance().loadCardDefine("card_define.json");
}

/// Our music gives way to another app's, and comes back once that has ended.
void settleMusic() {
    UserData& user = UserData::getInstance();
    SoundManager& sound = SoundManager::getInstance();
    // The setting can be off by the player's choice or because the branch below switched it off in
    // an earlier run. That branch also sets the restore mark, which is what tells the two apart.
    if (!user.getSoundBackground()) {
        GameUtils::checkToRestoreSoundBackground();
    } else if (sound.isMusicActive()) {
        user.setSoundBackground(false);
        user.setRestoreSoundBG(true);
        sound.stopBackgroundMusicAuto();
    } else {
        // Our own music may play, so a restore mark left from before no longer applies.
        user.setRestoreSoundBG(false);
        sound.restartBackgroundMusic();
    }
}

void finishStartUp() {
    settleMusic();
    // Signing in by itself needs both the service on the device and the remote switch, which
    // counts as off unless it is set.
    if (CallToOtherLanguage::havePlayGameService() &&
        RemoteConfig::getBoolean("function_auto_sign_in_game_service", false)) {
        CallToOtherLanguage::signinPlayGameService();
    }
    // Comes last, because the reply leaves this scene for the lobby.
    MessageSender::requestLoadSavedMatch();
}

void onUserData(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    user.setLevel(JsonHelper::getInt(reply, "level", 0));
    user.setLevelExp(JsonHelper::getInt(reply, "level_exp", 0));
    user.setNextLevelExp(JsonHelper::getInt(reply, "next_exp", 0));
    // Money is read as a double, so a sum beyond the range of an int still fits.
    user.setMoney(JsonHelper::getDouble(reply, "money", 0));
    user.setUserName(JsonHelper::getString(reply, "name"));
    user.setAvatarLink(JsonHelper::getString(reply, "img_path"));
}

}  // namespace

RefPtr<Scene> SplashScene::createScene() {
    return sceneHolding(create<SplashScene>());
}

bool SplashScene::init() {
    MessageHandler& messages = MessageHandler::getInstance();
    // Both handlers are in place before the timer can start the services, so that no reply comes
    // too early to be heard. onExit() removes them by the same owner.
    messages.registerHandleMessage(this, MessageID::LoadSavedMatchReply,
                                   [](const JsonValue&) { SceneManager::getInstance().openScene(SceneID::Lobby); });
    messages.registerHandleMessage(this, MessageID::UserDataReply, onUserData);
    schedule(kCheckTimer, {.interval = kCheckInterval}, [this](float seconds) { updateCheckStartup(seconds); });

    Node* root = addLayoutRoot(*this, kLayout, "root");
    if (const std::optional<Action> timeline = loadTimeline(kLayout)) root->run(*timeline);
    fadeInWhenLoaded(root->find<Sprite>("Logo"), kLogo);
    fadeInWhenLoaded(root->find<Sprite>("Background"), kBackdrop);
    return true;
}

void SplashScene::onExit() {
    MessageHandler::unregisterHandleMessage(this);
    InterfaceScene::onExit();
}

// The limit of 7 seconds covers the Java side alone; the sprite sheets are waited for however long
// they take. Time spent on them counts, though: if they arrive after 9 seconds, the Java side is
// not waited for at all. If they arrive after 3 and Java never answers, start-up goes on at the
// first check that finds 7 seconds gone.
void SplashScene::updateCheckStartup(float seconds) {
    elapsedTime_ += seconds;
    if (!resourcesLoaded_) return;
    if (elapsedTime_ < kLongestWaitForJava && !CallToOtherLanguage::checkStartup()) return;
    readStartUpGlobals();
    startServices();
    LobbyScene::preload();
    run(sequence(delay(kSecondsAfterStart), call(finishStartUp)));
    // Without this the next check, a second later, would start everything again.
    unschedule(kCheckTimer);
}

}  // namespace tresk

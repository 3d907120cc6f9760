/*
 * Follows the splash from its opening to the lobby: it loads its resources, waits for the Java
 * side, starts the services and moves on. The tests script the Java answers, open the scene and
 * let time pass, checking just before and just after each deadline. The existence of the offline
 * server tells whether the services have started.
 */
#include "lobby/splash_scene.h"

#include "client/user_data.h"
#include "server/server_offline.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

/// A splash whose sprite sheets arrive when the test says so.
class SlowSplash : public SplashScene {
public:
    // Holds back the end of loading, which the scene would otherwise act on by itself, until
    // finishLoading() passes it on to the base class.
    void onLoadResourcesAsyncDone() override {}
    void finishLoading() { SplashScene::onLoadResourcesAsyncDone(); }
};

class Splash : public ScreenTest {
protected:
    /// From the start of the services to the start of the lobby's fade.
    static constexpr float kToLobby = 2.1f;

    void open(bool javaIsReady) {
        // Set before the scene opens, so that its first check already sees the answer.
        javaSide.answers["checkStartup"] = javaIsReady;
        director().removeScenes();
        SceneManager::getInstance().openScene(SceneID::Splash);
    }

    static bool hasStarted() { return ServerOffline::findInstance() != nullptr; }
    static SceneID sceneId() { return SceneManager::getInstance().getCurrentSceneID(); }
};

TEST_F(Splash, StartsOnceAtTheFirstCheckThatFindsJavaReady) {
    javaSide.answers["getVersionCode"] = 42;
    javaSide.answers["getVersionName"] = std::string("4.2");
    open(false);
    wait(2.5f);
    // Java turns ready at 2.5 seconds, but nothing has started at 2.9 and the services run at 3.1:
    // the change is noticed at the next periodic check, not at once.
    javaSide.answers["checkStartup"] = true;
    wait(0.4f);
    EXPECT_FALSE(hasStarted());
    wait(0.2f);
    EXPECT_TRUE(hasStarted());
    EXPECT_EQ(s_versionCode, 42);
    EXPECT_EQ(s_versionName, "4.2");

    // The start at about 3 seconds plus kToLobby gives 5.1, so the splash still stands at 4.9 and
    // the lobby is there at 5.2.
    wait(1.8f);
    EXPECT_EQ(sceneId(), SceneID::Splash);
    wait(0.3f);
    EXPECT_EQ(sceneId(), SceneID::Lobby);
    EXPECT_EQ(javaSide.callsTo("getVersionCode").size(), 1u);
}

TEST_F(Splash, GivesUpOnASilentJavaSideAfterSevenSeconds) {
    open(false);
    wait(6.9f);
    EXPECT_FALSE(hasStarted());
    wait(0.2f);
    EXPECT_TRUE(hasStarted());
}

TEST_F(Splash, WaitsForItsResourcesHoweverLongTheyTake) {
    javaSide.answers["checkStartup"] = true;
    SlowSplash* splash = scene().addChild(create<SlowSplash>());
    // Longer than the seven seconds granted to a silent Java side, which shows that this limit
    // does not run while resources are loading.
    wait(9.5f);
    EXPECT_FALSE(hasStarted());
    splash->finishLoading();
    wait(0.6f);
    EXPECT_TRUE(hasStarted());
    EXPECT_TRUE(javaSide.callsTo("checkStartup").empty());
}

TEST_F(Splash, SignsInOnlyWhenPlayGamesAndAutomaticSignInAreBothOn) {
    javaSide.answers["havePlayGameService"] = true;
    for (const auto& [service, automatic] : {std::pair(true, true), {true, false}, {false, true}}) {
        restartGame();
        javaSide.answers["function_game_service_enable"] = service;
        javaSide.answers["function_auto_sign_in_game_service"] = automatic;
        open(true);
        wait(1 + kToLobby);
        EXPECT_EQ(javaSide.callsTo("signinPlayGameService").size(), service && automatic ? 1u : 0u);
        // Play Games is looked for just when its service is switched on; automatic sign-in alone
        // does not ask.
        EXPECT_EQ(javaSide.callsTo("havePlayGameService").empty(), !service);
    }
}

TEST_F(Splash, MusicGivesWayToAnotherAppAndReturnsAtALaterStart) {
    const auto musicPlaysAfterStart = [this](bool otherAppPlays) {
        restartGame();
        javaSide.answers["willPlayBackgroundMusic"] = !otherAppPlays;
        open(true);
        wait(1 + kToLobby);
        EXPECT_EQ(UserData::getInstance().getSoundBackground(), speaker.isMusicPlaying());
        return speaker.isMusicPlaying();
    };
    // The second silent start and the music after it show that giving way to another app is not
    // kept as the player's choice, whereas the setting made below outlasts a restart.
    EXPECT_TRUE(musicPlaysAfterStart(false));
    EXPECT_FALSE(musicPlaysAfterStart(true));
    EXPECT_FALSE(musicPlaysAfterStart(true));
    EXPECT_TRUE(musicPlaysAfterStart(false));

    UserData::getInstance().setSoundBackground(false);
    EXPECT_FALSE(musicPlaysAfterStart(false)) << "the player's own choice stands";
}

}  // namespace
}  // namespace tresk

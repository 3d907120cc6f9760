#include "app/game_application.h"

#include <gmock/gmock.h>

#include <thread>

#include "client/ads_manager.h"
#include "client/game_utils.h"
#include "client/notify_popup.h"
#include "client/sound_manager.h"
#include "core/event_bus.h"
#include "core/message_sender.h"
#include "server/server_offline.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::Field;

class Lifecycle : public EngineTest {
protected:
    ~Lifecycle() override { quit(); }

    void launch(GameApplication::SceneMaker firstScene = create<Scene>) {
        director().removeScenes();
        application.emplace(std::move(firstScene));
        ASSERT_TRUE(application->applicationDidFinishLaunching());
    }
    void quit() {
        director().removeScenes();
        application.reset();
        restartEngine();
    }

    std::optional<GameApplication> application;
};

auto callOf(const char* method) {
    return Field(&JavaCall::method, method);
}

TEST_F(Lifecycle, LaunchingShowsTheSplashAtOnceAndLaterScenesFadeIn) {
    launch(nullptr);
    SceneManager& scenes = SceneManager::getInstance();
    EXPECT_EQ(scenes.getCurrentSceneID(), SceneID::Splash);
    EXPECT_TRUE(director().getRunningScene() && !director().isChangingScene());
    EXPECT_THAT(javaSide.callsTo("getDeviceLanguage"), testing::SizeIs(1));

    scenes.openScene(SceneID::Splash);
    wait(0.35f);
    EXPECT_TRUE(director().isChangingScene());
    wait(0.1f);
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(Lifecycle, TheBackgroundSchedulesRemindersAndPausesAndTheForegroundUndoesBoth) {
    launch();
    EXPECT_FLOAT_EQ(s_resolution_ratio, 16.f / 9);
    javaSide.calls.clear();
    application->applicationDidEnterBackground();
    EXPECT_TRUE(director().isPaused() && speaker.isMusicPaused());
    application->applicationWillEnterForeground();
    EXPECT_FALSE(director().isPaused() || speaker.isMusicPaused());
    ASSERT_THAT(javaSide.calls, ElementsAre(callOf("scheduleLocalNotification"), callOf("getBoolean"),
                                            callOf("cleanAllLocalNotification"), callOf("cancelAllLocalNotification")));
    EXPECT_THAT(javaSide.calls[0].args, ElementsAre(JavaValue("[]")));

    javaSide.calls.clear();
    javaSide.answers["function_local_notification_clean_current"] = false;
    application->applicationWillEnterForeground();
    EXPECT_THAT(javaSide.calls, ElementsAre(callOf("getBoolean"), callOf("cancelAllLocalNotification")));
}

TEST_F(Lifecycle, TheTeardownLeavesNothingBehindWhateverIsUnderWay) {
    const int objects = Ref::liveCount();
    launch();
    spriteFrames().addSheet("ui/SpriteSheetCommon.plist");
    ServerOffline::getInstance();
    SoundManager::getInstance().playBackgroundMusicAuto();
    NotifyPopup::showOn(scene(), "Hello");
    AdsManager::getInstance().showRewardedAds(VideoAdsRequestSourceEnum::FreeGold);
    NativeCallBack::watchVideoCompleted(1);
    frames(2);
    MessageSender::requestLogInBonus();
    s_startMatchCount = 9;
    s_enableGameService = false;

    quit();
    EXPECT_EQ(Ref::liveCount(), objects);
    EXPECT_FALSE(speaker.isMusicPlaying());
    EXPECT_EQ(s_startMatchCount, 0);
    EXPECT_TRUE(s_enableGameService);

    launch();
    javaSide.calls.clear();
    wait(2);
    EXPECT_THAT(javaSide.calls, ElementsAre());
}

TEST_F(Lifecycle, JavaMayReportAtAnyMomentOfStartUpAndShutDown) {
    static const std::string kPlace = "a place with a name too long to be stored inline";
    javaSide.answers["call_CanShowInterstitialAds"] = true;
    const int objects = Ref::liveCount();
    constexpr int kRuns = 20;
    int answered = 0;
    {
        const std::jthread java([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                NativeCallBack::interstitialHide(kPlace, true);
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
        for (int run = 0; run < kRuns; ++run) {
            launch();
            spriteFrames().addSheet("ui/SpriteSheetCommon.plist");
            NotificationManager::getInstance().registerNotificationWithData<InterstitialEnd>(
                this, EventID::InterstitialEnded, [&](const InterstitialEnd& end) {
                    EXPECT_EQ(end.name, kPlace);
                    EXPECT_TRUE(end.closed);
                    ++answered;
                });
            AdsManager::getInstance().showInterferingAds(true, true, kPlace);
            wait(0.2f);
            // Frames go faster than the reports come: give the other thread time between them. The request is
            // given up as unanswered after 4 s, so only a report can answer it within these.
            for (int frame = 0; frame < 180 && answered == run; ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                frames();
            }
            quit();
        }
    }
    EXPECT_EQ(answered, kRuns) << "each run hears one report, to its own request";
    EXPECT_EQ(NativeCallBack::findInstance(), nullptr);
    EXPECT_EQ(AdsManager::findInstance(), nullptr);
    EXPECT_EQ(Ref::liveCount(), objects) << "a report outlived its run";
}

}  // namespace
}  // namespace tresk

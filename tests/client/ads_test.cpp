/*
 * Drives interstitials and rewarded videos through AdsManager and checks both what Java is asked
 * and what the game hears back. Interstitial-end events and the JSON messages of
 * AdapterClientServer go into one shared log, so a test sees them in the order they arrived.
 * Java's reports enter through NativeCallBack, and the game's requests are read from javaSide.
 */
#include <gmock/gmock.h>

#include <thread>

#include "client/ad_offers.h"
#include "client/ads_manager.h"
#include "core/event_bus.h"
#include "core/transport.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public ScreenTest {
protected:
    Ads() {
        javaSide.answers = {{"call_CanShowInterstitialAds", true}, {"checkInternet", true}};
        bus.registerNotificationWithData<InterstitialEnd>(this, EventID::InterstitialEnded, [this](const auto& end) {
            log.push_back(end.name + (end.closed ? " closed" : " open"));
        });
        AdapterClientServer::getInstance().setObserver([this](const std::string& json) { log.push_back(json); });
    }

    // Taking the log also empties it, so each call returns what has arrived since the one before,
    // including entries made before the wait.
    std::vector<std::string> after(float seconds) {
        wait(seconds);
        return std::exchange(log, {});
    }
    std::vector<std::string> takeMethods() {
        std::vector<std::string> methods;
        for (const JavaCall& call : std::exchange(javaSide.calls, {})) methods.push_back(call.method);
        return methods;
    }

    NotificationManager& bus = NotificationManager::getInstance();
    AdsManager& ads = AdsManager::getInstance();
    std::vector<std::string> log;
};

TEST_F(Ads, AnInterstitialShowsAfterTheOverlayAndEndsOnceWithJavasReport) {
    ads.showInterferingAds(true, true, "endgame");
    // The request may reach Java only after the overlay: not at 0.9 seconds, but by 1.1.
    wait(0.9f);
    EXPECT_THAT(javaSide.callsTo("call_ShowInterstitialAds"), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(javaSide.callsTo("call_ShowInterstitialAds").at(0).args,
                ElementsAre(JavaValue(true), JavaValue("endgame")));

    // A report under another name does not end the request. The second "endgame" report finds
    // nothing left to end, and the 10 seconds leave room for a late duplicate to show up.
    NativeCallBack::interstitialHide("other", true);
    EXPECT_THAT(after(0.2f), IsEmpty());
    NativeCallBack::interstitialHide("endgame", true);
    NativeCallBack::interstitialHide("endgame", true);
    EXPECT_THAT(after(10), ElementsAre("endgame closed"));
}

TEST_F(Ads, ARequestAlsoEndsByTimeOutByANewerOneOrAtOnce) {
    ads.showInterferingAds(true, true, "first");
    ads.showInterferingAds(true, true, "second");
    // The second request ends the first, which is reported as open. The second then ends by itself
    // between 4.5 and 6.1 seconds and is reported as closed.
    EXPECT_THAT(after(4.5f), ElementsAre("first open"));
    EXPECT_THAT(after(1.6f), ElementsAre("second closed"));

    ads.showInterferingAds(false, true, "not allowed");
    EXPECT_THAT(after(0), ElementsAre("not allowed closed"));
    // With the second argument false no event is sent, however long the test waits.
    ads.showInterferingAds(true, false, "no callback");
    EXPECT_THAT(after(10), IsEmpty());
}

TEST_F(Ads, ARequestMadeFromTheEventOfTheLastOneIsAnsweredToo) {
    // This listener joins the one from the fixture, which goes on logging. It makes a new request
    // while the end of the old one is still being delivered, so the manager must have finished
    // with the old one by then.
    bus.registerNotificationWithData<InterstitialEnd>(this, EventID::InterstitialEnded, [&](const auto& end) {
        if (end.name == "endgame") ads.showInterferingAds(true, true, "exitingame");
    });
    ads.showInterferingAds(false, true, "endgame");
    EXPECT_THAT(after(7), ElementsAre("endgame closed", "exitingame closed"));
}

TEST_F(Ads, WithAdsOffJavaHearsNothingAndTheGameGoesOn) {
    s_enableShowAds = false;
    ads.initAds();
    ads.fetchRewardedAds();
    ads.showRewardedAds(VideoAdsRequestSourceEnum::FreeGold);
    // The only trace of all these calls is this request's end event, without which whoever waits
    // for it would be stuck.
    ads.showInterferingAds(true, true, "endgame");
    EXPECT_FALSE(ads.isRewardedAdsAvailable());
    EXPECT_THAT(after(40), ElementsAre("endgame closed"));
    EXPECT_THAT(javaSide.calls, IsEmpty());
}

TEST_F(Ads, InterstitialsArePrefetchedAndAVideoIsRetriedThreeTimes) {
    ads.scheduleFetchVideo();
    // A second schedule does not double the work: three fetches are made in 29.5 seconds, not six.
    ads.scheduleFetchVideo();
    wait(29.5f);
    EXPECT_EQ(javaSide.callsTo("call_FetchRewardedAds").size(), 3);
    EXPECT_EQ(javaSide.callsTo("call_LoadInterstitialAds").size(), 0);
    wait(29);
    EXPECT_EQ(javaSide.callsTo("call_LoadInterstitialAds").size(), 1);
}

TEST_F(Ads, AVideoOfferPlaysOrExplainsWhyNot) {
    // No answer is set for the availability question, so there is no video to play. The internet
    // is there, so a new fetch starts and an alert is shown.
    offerVideoForGold();
    EXPECT_THAT(takeMethods(), ElementsAre("call_IsRewardedAdsAvailable", "checkInternet", "call_FetchRewardedAds",
                                           "logOpenWatchVideo", "showAlert"));
    javaSide.answers["checkInternet"] = false;
    EXPECT_FALSE(checkRewardedVideo(VideoOffer::LadderStep));
    EXPECT_THAT(javaSide.calls.back().args, ElementsAre(JavaValue(text(TextId::TurnOnInternet))));

    javaSide.answers["call_IsRewardedAdsAvailable"] = true;
    offerVideoForGold();
    wait(1.1f);
    EXPECT_THAT(javaSide.callsTo("call_ShowRewardedAds").at(0).args, ElementsAre(JavaValue(1)));
}

TEST_F(Ads, EveryRewardReportedByAnotherThreadIsDelivered) {
    // The thread is joined before the next frame runs, so the reports must wait in a queue. They
    // come out between 0.1 and 0.2 seconds later, and equal messages are not merged into one.
    std::thread([] {
        for (const int source : {1, 1, 0, 3, 2}) NativeCallBack::watchVideoCompleted(source);
    }).join();
    EXPECT_THAT(after(0.1f), IsEmpty());
    EXPECT_THAT(after(0.1f), ElementsAre(R"({"message_id":19})", R"({"message_id":19})", R"({"message_id":52})"));
}

TEST_F(Ads, TheReviewAndPlayGamesReportsBecomeEvents) {
    for (const EventID id : {EventID::SignedIn, EventID::SignedOut, EventID::ReviewCompleted}) {
        // Logs the number of the event, which is where "111", "112" and "116" come from.
        bus.registerNotification(this, id, [this, id] { log.push_back(std::to_string(static_cast<int>(id))); });
    }
    NativeCallBack::onPlayGameServiceSignedIn();
    NativeCallBack::onPlayGameServiceSignedOut();
    NativeCallBack::completedAppReview();
    EXPECT_THAT(after(0.45f), ElementsAre(R"({"message_id":38,"rating_star":5})", "116"));
    EXPECT_THAT(after(0.15f), ElementsAre("111", "112"));
}

}  // namespace
}  // namespace tresk

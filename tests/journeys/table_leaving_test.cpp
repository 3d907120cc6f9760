/*
 * Leaves tables at different moments, before the first deal, between matches, during a hand and in
 * a jackpot series, and checks what it costs and how many quit requests go out. The ads are tested
 * along the same path, since an interstitial can hold back both the next offer and the way to the
 * lobby. Ad settings go in before sitting down, and the recorded calls show how often an ad was
 * asked for.
 */
#include "core/event_bus.h"
#include "core/transport.h"
#include "engine/render/texture.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

/// Leaving a table, and the ads on the way.
class TableLeaving : public TableVisit {
protected:
    void sitDownWithAds(std::string remoteConfig) {
        options.desktop.demoServices = true;
        setRemoteConfig(std::move(remoteConfig));
        sitDown(CityType::TwoPlayers);
    }

    // Waits as long as a match may take, because leaving can be put off until its end. One request
    // is expected however often the button was tapped.
    void expectLeftOnce() {
        waitForScene(SceneID::Lobby, kMatchPatience);
        EXPECT_EQ(countMessages(MessageID::QuitRequest), 1);
    }
};

TEST_F(TableLeaving, BeforeTheFirstDealIsFree) {
    sitDown(CityType::TwoPlayers);
    back();
    back();
    expectLeftOnce();
    EXPECT_EQ(countMessages(MessageID::StartGameRequest), 0);
    EXPECT_EQ(storedGold(), kGold);
}

TEST_F(TableLeaving, BetweenMatchesIsFreeAndOnlyOneTablePictureStaysCached) {
    sitDown(CityType::TwoPlayers);
    playMatch();
    const double gold = storedGold();
    doubleTap("ButtonCloseState");
    expectLeftOnce();
    EXPECT_EQ(storedGold(), gold);

    // Opens a second table with another picture; the first one must then be gone from the cache.
    SceneManager::getInstance().openScene(SceneID::Table, {CityType::TwoPlayers, TableType{2}, kBet, 1, false});
    waitForScene(SceneID::Table);
    EXPECT_EQ(textures().find("background/table/table_1.png"), nullptr);
    EXPECT_NE(textures().find("background/table/table_2.png"), nullptr);
}

TEST_F(TableLeaving, DuringAMatchWaitsForItsEndAndCanBeWithdrawn) {
    sitDown(CityType::TwoPlayers);
    playHandWithAuto();
    tap("ButtonCloseState");
    EXPECT_TRUE(showsText(text(TextId::LeaveAfterMatch)));
    wait(0.3);
    snapshot("leaving_notice");
    tap("ButtonOk");
    // Takes the wish to leave back, so the match ends with the usual offer and no quit request.
    tap("ButtonOpenState");
    waitForOffer();
    EXPECT_EQ(countMessages(MessageID::QuitRequest), 0);

    tap("ButtonContinue");
    waitFor("ButtonAutoVask");
    back();
    tap("ButtonOk");
    playHandWithAuto();
    EXPECT_TRUE(isShown("ButtonOpenState"));
    snapshot("leaving_after_match");
    expectLeftOnce();
    EXPECT_EQ(countMessages(MessageID::Results), 2);
    // The stored gold equals the balance in the results, so waiting for the end costs nothing
    // extra.
    EXPECT_EQ(storedGold(), JsonHelper::getDouble(lastMessage(MessageID::Results), "money", 0));
}

TEST_F(TableLeaving, JustAfterTheStartRequestDoesNotForfeitTheBet) {
    sitDown(CityType::Jackpot);
    doubleTap("ButtonOk");
    wait(0.5);
    // Makes sure that back falls into the gap after the start request and before the fees are
    // charged.
    ASSERT_EQ(countMessages(MessageID::JackpotFees), 0);
    back();
    wait(0.1);
    EXPECT_EQ(countMessages(MessageID::StartGameRequest), 1);
    EXPECT_EQ(countMessages(MessageID::QuitRequest), 0);
    EXPECT_EQ(storedGold(), kGold);
    EXPECT_TRUE(showsText(text(TextId::LeaveAfterMatch)));
}

TEST_F(TableLeaving, DuringAJackpotSeriesAsksFirst) {
    sitDown(CityType::Jackpot);
    waitFor("ButtonOk");
    back();
    playMatch();
    EXPECT_FALSE(canTap("ButtonChooseBet"));

    back();
    EXPECT_TRUE(showsText(text(TextId::JackpotLeaveQuestion)));
    tap("ButtonNo");
    tap("ButtonCloseState");
    // The question was raised by back and by the button; until Yes is tapped nothing is sent.
    EXPECT_EQ(countMessages(MessageID::QuitRequest), 0);
    doubleTap("ButtonYes");
    expectLeftOnce();
}

TEST_F(TableLeaving, AnInterstitialComesEverySoManyMatches) {
    sitDownWithAds(R"({"function_ads_show_ingame_frequency": 2})");
    // At a frequency of 2 the first match brings no ad, the second brings one, and the third adds
    // none.
    for (const std::size_t adsSoFar : {0u, 1u, 1u}) {
        playMatch();
        EXPECT_EQ(javaCalls("call_ShowInterstitialAds").size(), adsSoFar);
        tap("ButtonContinue");
    }
}

TEST_F(TableLeaving, AnInterstitialThatIsNeverAnsweredTimesOutAndItsLateAnswerIsIgnored) {
    sitDownWithAds(R"({"function_ads_show_ingame_frequency": 1})");
    playHandWithAuto();
    Node& ad = waitFor("DemoInterstitial", kMatchPatience);
    // With its node taken away the ad never reports its end, so only the timeout can bring the
    // offer.
    ad.removeFromParent();
    wait(2);
    EXPECT_FALSE(isShown("LayoutContinue"));
    waitForOffer();

    tap("ButtonContinue");
    waitForMessage(MessageID::Deal, 2);
    // The late answer arrives during the next hand and must not open the offer over it.
    NotificationManager::getInstance().postNotification(EventID::InterstitialEnded, InterstitialEnd{"endgame", true});
    wait(0.2);
    EXPECT_FALSE(isShown("LayoutContinue"));
}

TEST_F(TableLeaving, ARatingPromptTakesThePlaceOfTheInterstitial) {
    sitDownWithAds(R"({"function_ads_show_ingame_frequency": 1})");
    playHandWithAuto();
    // This reply comes before the hand's offer, so the prompt is due at the moment the ad would
    // be.
    ServerManager::sendMessage(
        Message(MessageID::RatingCheckReply).add("result", 1).add("rating_condition", "big_win"));
    tap("ButtonLater", kMatchPatience);
    EXPECT_THAT(javaCalls("call_ShowInterstitialAds"), testing::IsEmpty());

    tap("ButtonContinue");
    playMatch();
    EXPECT_FALSE(isShown("ButtonLater"));
    EXPECT_EQ(javaCalls("call_ShowInterstitialAds").size(), 1u);
}

TEST_F(TableLeaving, TheQuitButtonHintsAtTheShopFromTheSixthMatchOn) {
    sitDown(CityType::TwoPlayers);
    for (int match = 1; match <= 6; ++match) {
        playMatch();
        // The hint must be absent after matches 1 to 5 and present after the sixth.
        EXPECT_EQ(isShown("LayoutButtonQuit/ImageNotify"), match == 6) << match;
        tap("ButtonContinue");
    }
}

TEST_F(TableLeaving, TheAdOnLeavingReplacesTheOneAfterTheMatch) {
    sitDownWithAds(R"({"function_ads_show_ingame_frequency": 1, "function_ads_show_exit_game_enable": true})");
    playHandWithAuto();
    back();
    waitFor("DemoInterstitial", kMatchPatience);
    wait(0.5);
    snapshot("demo_interstitial");
    EXPECT_EQ(game().getSceneId(), static_cast<int>(SceneID::Table));
    EXPECT_FALSE(isShown("LayoutHud"));
    expectLeftOnce();
    // Both kinds of ad are due here, after the match and on leaving, yet only one may be
    // requested.
    EXPECT_EQ(javaCalls("call_ShowInterstitialAds").size(), 1u);
}

}  // namespace
}  // namespace tresk

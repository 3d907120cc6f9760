/*
 * Follows a player's gold through changes of bet, empty pockets, jackpot fees and the hourly
 * bonus. The tests act through buttons, read amounts from the recorded server messages, and
 * compare the stored gold with what the seat shows. Calls to setGold change the balance in the
 * middle of a visit, so their place between a result and the next offer matters. Clearing the
 * history matters as well, because message counts run on from match to match until then.
 */
#include "client/user_data.h"
#include "core/time.h"
#include "engine/ui/text.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

/// Bets, and the gold that comes and goes at a table apart from the matches.
class TableGold : public TableVisit {
protected:
    static constexpr double kHourlyBonus = 50'000;

    /// Moves the open chooser's slider to its highest bet.
    void pickHighestBet() {
        const Rect track = waitFor("SliderBet").getWorldBounds();
        wait(0.5);
        // The drag ends 100 beyond the track's right edge, so the slider is pushed to its end
        // whatever its width.
        drag(track.center(), {track.right() + 100, track.center().y});
        wait(0.5);
    }

    /// The hourly button comes with the end of the first match.
    void playUntilHourlyBonusIsReady() {
        playMatch();
        EXPECT_FALSE(canTap("ButtonHourlyBonus"));
        game().moveClock(kSecondsPerHour);
        wait(1.5);
    }

    void expectLobbyAfterQuitButton() {
        tap("ButtonCloseState");
        wait(0.3);
        // The question comes up only in some cases, such as a jackpot series under way; otherwise
        // the button leaves at once.
        if (isShown("ButtonYes")) tap("ButtonYes");
        waitForScene(SceneID::Lobby);
    }
};

TEST_F(TableGold, AChangeOfBetRejoinsAndPlaysOneMatchAtTheNewBet) {
    sitDown(CityType::TwoPlayers);
    playMatch();
    tap("ButtonChooseBet");
    tap("ButtonClose");
    doubleTap("ButtonChooseBet");
    wait(0.3);
    // The second tap may have landed beside the chooser, which closes it.
    if (!isShown("SliderBet")) tap("ButtonChooseBet");
    pickHighestBet();
    snapshot("choose_bet");

    // Taken after the bet is chosen but before the rejoin, so the checks below can tell the cost
    // of rejoining, which must be none, from the result of the match.
    const double gold = storedGold();
    forgetHistory();
    doubleTap("ButtonContinue");
    waitForMessage(MessageID::Deal);
    const double bet = JsonHelper::getDouble(lastMessage(MessageID::JoinReply), "bet", 0);
    EXPECT_GT(bet, kBet);
    EXPECT_EQ(textOf("TextBet"), text(TextId::Bet) + " : " + GameUtils::MoneyFormat(bet, "$"));
    EXPECT_EQ(storedGold(), gold);

    playMatch();
    EXPECT_EQ(countMessages(MessageID::StartGameRequest), 1);
    // The change must be a whole number of new bets. At a bet of 5,000 a loss of 10,000 leaves 0,
    // while a loss of 3,000, reckoned at some smaller bet, would leave -3,000.
    EXPECT_EQ(std::fmod(storedGold() - gold, bet), 0);
    expectSeatShowsStoredGold();
}

TEST_F(TableGold, ARefusedChangeOfBetReturnsToTheLobby) {
    sitDown(CityType::TwoPlayers);
    playMatch();
    tap("ButtonChooseBet");
    pickHighestBet();
    // The gold drops only after the bet is picked, so the chooser still offers a bet that the
    // server then has to refuse.
    setGold(5000);
    tap("ButtonContinue");
    waitForScene(SceneID::Lobby);
    // The refusal is a result of 0; the default of -9 keeps a reply without the field from passing
    // as one.
    EXPECT_EQ(JsonHelper::getInt(lastMessage(MessageID::JoinReply), "result", -9), 0);
    EXPECT_EQ(storedGold(), 5000);
}

TEST_F(TableGold, RunningOutBringsFreeGoldAndAChoiceThatCannotBeDismissed) {
    sitDown(CityType::TwoPlayers);
    playHandWithAuto();
    waitForMessage(MessageID::Results);
    // Set between the results and the offer, so that the offer finds a player with 999 left.
    setGold(999);
    waitFor("ButtonGetGold", kMatchPatience);
    back();
    wait(0.5);
    snapshot("out_of_gold");

    // The ladder opens above the offer, and gives way to it again.
    tap("ButtonVideoBonusReward");
    wait(1.5);
    back();
    doubleTap("ButtonGetGold");
    waitFor("SliderBet");
    // Neither back nor a tap in the corner may close the chooser, as ButtonContinue is still
    // needed below.
    back();
    game().tap({4, 4});
    wait(1.5);
    // The free gold is 10,000 on top of 999. The double tap must pay it once; twice would make
    // 20,999.
    EXPECT_EQ(storedGold(), 10'999);
    expectSeatShowsStoredGold();
    EXPECT_FALSE(isShown("LayoutRewards"));

    tap("ButtonContinue");
    // The first hand's deal is still in the history, so the new match is the second.
    waitForMessage(MessageID::Deal, 2);
}

TEST_F(TableGold, ArrivingWithTooLittleOffersGoldAndTheChooserCanLeave) {
    options.desktop.demoServices = true;
    setRemoteConfig(R"({"function_time_bonus_enable": false, "function_ads_show_get_rewards_enable": false})");
    sitDown(CityType::TwoPlayers, 999, 20);
    tap("ButtonViewAds");
    waitForMessage(MessageID::VideoBonusReply);
    wait(1.5);
    EXPECT_GT(storedGold(), 999);
    const double nextVideo = JsonHelper::getDouble(lastMessage(MessageID::VideoBonusReply), "ads_money", 0);
    // The prize for the next video must differ from the one offered before; if they were equal, a
    // label that was never updated would pass the check below.
    EXPECT_NE(nextVideo, JsonHelper::getDouble(lastMessage(MessageID::VideoAdsMoneyReply), "ads_money", 0));
    EXPECT_EQ(director().getRunningScene()->find("LayoutRewards")->find<Text>("TextBMFreeGold")->getText(),
              GameUtils::MoneyFormat(nextVideo, "+"));
    expectSeatShowsStoredGold();

    tap("ButtonClose");
    tap("ButtonQuit");
    waitForScene(SceneID::Lobby);
    EXPECT_EQ(countMessages(MessageID::StartGameRequest), 0);
}

TEST_F(TableGold, TooLittleForThePotLeavesTheWayOutOpen) {
    sitDown(CityType::Jackpot);
    tap("ButtonOk");
    playMatch();
    // The fee is now out of reach, but only after a full match, so the way out is tried from the
    // offer between matches.
    setGold(10);
    tap("ButtonContinue");
    waitForMessage(MessageID::JackpotShortOfGold);
    const double fee = JsonHelper::getDouble(lastMessage(MessageID::JackpotShortOfGold), "require", 0);
    EXPECT_TRUE(showsText(text(TextId::JackpotNotEnoughGold, GameUtils::MoneyFormatShortCut(fee, "$"))));
    wait(0.5);
    snapshot("short_of_the_fee");
    back();

    tap("ButtonContinue");
    waitForMessage(MessageID::JackpotShortOfGold, 2);
    tap("ButtonOk");
    expectLobbyAfterQuitButton();
    EXPECT_EQ(storedGold(), 10);
}

TEST_F(TableGold, TooLittleForTheFirstPotLeavesTheWayOutOpen) {
    sitDown(CityType::Jackpot);
    setGold(0);
    tap("ButtonOk");
    waitForMessage(MessageID::JackpotShortOfGold);
    tap("ButtonOk");
    // No match has ended yet, so the offer to continue must not appear once the notice is closed.
    EXPECT_FALSE(isShown("LayoutContinue"));
    expectLobbyAfterQuitButton();
}

TEST_F(TableGold, TheHourlyBonusIsPaidOnceAndCountsDownAgain) {
    sitDown(CityType::TwoPlayers);
    playUntilHourlyBonusIsReady();
    snapshot("table_hourly_ready");
    const double gold = storedGold();
    doubleTap("ButtonHourlyBonus");
    EXPECT_EQ(textOf("ButtonGetGold/Label"), "+50.000");
    tap("ButtonGetGold");
    wait(3);
    EXPECT_EQ(storedGold(), gold + kHourlyBonus);
    expectSeatShowsStoredGold();
    // The countdown starts again from 15 minutes. The prefix accepts whatever seconds are left
    // after the waits.
    EXPECT_THAT(textOf("BMLabelCountDown"), testing::StartsWith("00:14:"));
}

TEST_F(TableGold, TheHourlyBonusTakenAfterResultsKeepsTheNewerBalance) {
    sitDown(CityType::TwoPlayers);
    playUntilHourlyBonusIsReady();
    // What the player would own with the bonus and no further match. From 90,000 it is 140,000; if
    // the next match then costs 3,000, the store holds 137,000 and the change is -3,000.
    const double withBonus = storedGold() + kHourlyBonus;
    tap("ButtonContinue");
    playHandWithAuto();
    tap("ButtonHourlyBonus");
    // The results must be in before the bonus is collected, or the test would not cover this order
    // of events.
    ASSERT_EQ(countMessages(MessageID::Results), 1);
    forgetHistory();
    waitForOffer();
    const double change = storedGold() - withBonus;
    // The sign of the change picks the log call to look for, so a zero would leave nothing to
    // check.
    ASSERT_NE(change, 0);

    tap("ButtonGetGold");
    wait(1.5);
    EXPECT_EQ(UserData::getInstance().getMoney(), storedGold());
    expectSeatShowsStoredGold();
    const std::vector<JavaCall> logged = javaCalls(change > 0 ? "logWinResult" : "logLoseResult");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(std::get<double>(logged[0].args[2]), change) << "the bonus is no part of the match's result";
}

TEST_F(TableGold, TheHourlyBonusTakenBeforeThePayOutOfAPotIsNotUndoneByIt) {
    setRemoteConfig(R"({"function_jackpot_consecutive": 1})");
    sitDown(CityType::Jackpot);
    // The player sits in slot 0. The default of -1 keeps a claim without a slot from counting as
    // the player's, and the early return avoids reading a claim that has not come.
    const auto playerWon = [&] {
        if (countMessages(MessageID::JackpotClaimed) == 0) return false;
        const JsonValue claim = lastMessage(MessageID::JackpotClaimed);
        return JsonHelper::getInt(JsonHelper::getArray(claim, "players").front(), "slot_index", -1) == 0;
    };
    tap("ButtonOk");
    playUntilHourlyBonusIsReady();
    for (int round = 0; round < 20; ++round) {
        waitForOffer();
        // Forgets the previous round, so playerWon judges this round's claim alone.
        forgetHistory();
        tap("ButtonContinue");
        playHandWithAuto();
        waitForMessage(MessageID::Results);
        // Leaves the loop before waiting for the offer, because the bonus has to be collected
        // ahead of the pay-out.
        if (playerWon()) break;
    }
    ASSERT_TRUE(playerWon());

    tap("ButtonHourlyBonus");
    tap("ButtonGetGold");
    waitForOffer();
    wait(1.5);
    expectSeatShowsStoredGold();
}

}  // namespace
}  // namespace tresk

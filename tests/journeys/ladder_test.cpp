/*
 * Climbs the ladder of timed rewards: claim a step, take the gold, wait or skip the wait with a
 * video, and open the lottery box at the end of the round. Long waits are made by moving the
 * game's clock, followed by a short real run in which the screen catches up. The fixture starts
 * the day at nine, and the tests count on the 15 hours left until midnight. Amounts are checked
 * both on the labels and against the stored gold. Several tests set the clock back or leave the
 * game in the background, where a countdown could go wrong.
 */
#include "core/money.h"
#include "core/time.h"
#include "engine/ui/text.h"
#include "popups/reward_item.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

/// Of the packaged ladder, whose first two waits cannot be skipped.
constexpr int kWaitSeconds = 300;
/// How far the clock ran ahead while a step was claimed.
constexpr double kLead = 365 * kSecondsPerDay;
/// The lottery box alone, once a day.
constexpr const char* kBoxOnly = R"({"function_time_bonus_master_json": [{"lv": 1, "max_step": 0, "max_round": 1,
    "reward_moneys": [], "bonus_reward_moneys": [{"ratio": 1, "money": 2000000000}]}]})";

class LadderJourney : public Journey {
protected:
    // Has to happen before the launch. Nine o'clock is why the reset countdown starts at 14:59 and
    // why a jump of 15 hours passes midnight.
    LadderJourney() {
        options.time = static_cast<double>(GameUtils::getStartTimeOfDay(options.time)) + 9 * kSecondsPerHour;
    }

    void openLadder() {
        tap("ButtonVideoBonusReward");
        waitFor("PanelRewardInfo");
        wait(1);
    }

    // The extra 1.1 seconds let a label that changes once a second show the new time. They count
    // as well: passTime(300) lets 301.1 seconds go by.
    void passTime(double seconds) {
        game().moveClock(seconds);
        wait(1.1);
    }

    // The clock changes while the game is in the background, so the game can learn of it only on
    // its return.
    void setClockBackInTheBackground(double seconds) {
        game().enterBackground();
        game().moveClock(-seconds);
        game().enterForeground();
    }

    /// What each step's tile says of its gold.
    std::vector<std::string> amounts() {
        std::vector<std::string> texts;
        for (Node* node : game().getVisibleNodes()) {
            if (dynamic_cast<RewardItem*>(node)) texts.push_back(node->find<Text>("LabelText2")->getText());
        }
        return texts;
    }

    /// Takes the reward that is being presented, and sits out the interstitial that may follow.
    void takeReward(std::string_view amount) {
        waitFor("ButtonGetGold");
        EXPECT_EQ(textOf("ButtonGetGold/Label"), amount);
        tap("ButtonGetGold");
        // Long enough for an interstitial and for the gold to finish counting up, after which the
        // label must equal the stored amount.
        wait(5);
        EXPECT_EQ(textOf("PanelMoney/TextBMMoneyUser"), GameUtils::MoneyFormat(storedGold()));
    }

    // Claims the first two steps and stops at the third, the first whose wait a video can skip.
    void climbToTheSkippableStep() {
        tap("ButtonGet");
        takeReward("+10.000");
        passTime(kWaitSeconds);
        tap("ButtonGet");
        takeReward("+20.000");
    }

    /// Returns the prize as it was shown.
    std::string openBox() {
        tap("ButtonOpen");
        wait(3.5);
        snapshot("lottery_prize");
        // Read before the back key closes the prize. The wait above gives the box time to open.
        const std::string prize = textOf("LabelValue");
        back();
        waitFor("PanelRewardInfo");
        wait(1.5);
        return prize;
    }
};

TEST_F(LadderJourney, AWholeRoundWithWaitsSkipsAndTheLotteryThenTheNextDay) {
    options.desktop.demoServices = true;
    launchToLobby();
    const double start = storedGold();
    openLadder();
    const std::vector<std::string> fresh = amounts();
    EXPECT_THAT(fresh, testing::ElementsAre("+10.000", "+20.000", "+30.000", "+50.000", "500.000"));
    snapshot("ladder_fresh");

    // Two quick taps on a fixed point, with no search for the button in between; a single claim
    // request must result.
    const Vec2 claim = waitFor("ButtonGet").getWorldBounds().center();
    game().tap(claim);
    game().tap(claim);
    wait(0.5);
    // The back key must not throw away a reward that is being presented, so it can still be taken
    // afterwards.
    back();
    snapshot("ladder_reward");
    takeReward("+10.000");
    EXPECT_EQ(countMessages(MessageID::VideoRewardClaimRequest), 1);
    // The wait of 300 seconds starts at 00:05:00, and more than five of them have passed while the
    // reward was taken.
    EXPECT_THAT(textOf("ButtonGet/LabelText"), testing::StartsWith("00:04:5"));
    snapshot("ladder_waiting");

    tap("ButtonGet");
    wait(0.5);
    EXPECT_EQ(storedGold(), start + 10'000) << "too early";
    passTime(kWaitSeconds);
    EXPECT_EQ(textOf("ButtonGet/LabelText"), text(TextId::LadderClaim));
    tap("ButtonGet");
    takeReward("+20.000");

    snapshot("ladder_skippable");
    tap("ButtonVideo");
    wait(0.5);
    snapshot("ladder_question");
    tap("ButtonYes");
    takeReward("+30.000");

    passTime(kWaitSeconds);
    EXPECT_FALSE(isShown("ButtonVideo"));
    tap("ButtonGet");
    takeReward("+50.000");
    const std::string claimed = text(TextId::LadderClaimed);
    EXPECT_THAT(amounts(), testing::ElementsAre(claimed, claimed, claimed, claimed, "500.000"));
    snapshot("ladder_last");

    tap("ButtonVideo");
    EXPECT_TRUE(showsText(text(TextId::LadderSkipBox, "$500.000")));
    tap("ButtonYes");
    waitFor("ButtonOpen");
    wait(0.5);
    snapshot("lottery_box");
    const std::string prize = openBox();
    // The four steps paid 10.000, 20.000, 30.000 and 50.000, together 110.000, so what is left of
    // the gain is the prize.
    EXPECT_EQ(prize, GameUtils::MoneyFormat(storedGold() - start - 110'000, "+"));
    EXPECT_EQ(textOf("PanelMoney/TextBMMoneyUser"), GameUtils::MoneyFormat(storedGold()));
    EXPECT_EQ(amounts(), fresh);
    // Four steps and the box make five claims.
    EXPECT_EQ(javaCalls("logClaimTimeBonus").size(), 5u);

    passTime(kWaitSeconds);
    tap("ButtonGet");
    takeReward("+10.000");
    tap("ButtonClose");
    // The new round has one step claimed by now; the next day must start it afresh all the same.
    game().moveClock(kSecondsPerDay);
    openLadder();
    EXPECT_EQ(amounts(), fresh);
    EXPECT_EQ(textOf("ButtonGet/LabelText"), text(TextId::LadderClaim));
}

TEST_F(LadderJourney, ClosesAfterTheDaysLastRoundAndOpensAgainAtMidnight) {
    // With no steps and a single round, one claim uses up the whole day.
    setRemoteConfig(kBoxOnly);
    launchToLobby();
    setGold(997'999'999'999);
    openLadder();
    tap("ButtonGet");
    EXPECT_EQ(openBox(), "+2.000.000.000");
    EXPECT_TRUE(showsText(text(TextId::LadderClosedTitle)));
    EXPECT_THAT(amounts(), testing::IsEmpty());
    snapshot("ladder_closed");

    back();
    wait(1.5);
    EXPECT_EQ(textOf("TextBMMoneyUser"), "999.999.999.999");
    EXPECT_FALSE(isShown("ImageGlow0")) << "the lobby's button has come to rest";
    // From shortly after nine, 15 hours lead just past midnight.
    game().moveClock(15 * kSecondsPerHour);
    openLadder();
    EXPECT_TRUE(canTap("ButtonGet"));
}

TEST_F(LadderJourney, TheLobbysGiftBoxWakesForTheNextStepEvenAfterTimeInTheBackground) {
    launchToLobby();
    openLadder();
    tap("ButtonGet");
    takeReward("+10.000");
    tap("ButtonClose");
    wait(1.5);
    EXPECT_FALSE(isShown("ImageGlow0"));

    game().enterBackground();
    game().moveClock(kWaitSeconds);
    // The wait ran out while the game was away, so the box has to wake on the return without a
    // further countdown.
    game().enterForeground();
    wait(0.1);
    EXPECT_TRUE(isShown("ImageGlow0"));
    wait(0.5);
    snapshot("lobby_gift_box_ready");
}

TEST_F(LadderJourney, AClockSetBackAfterAClaimCountsTheStepAndTheResetAfresh) {
    launchToLobby();
    for (const bool whileTheRewardIsShown : {false, true}) {
        SCOPED_TRACE(whileTheRewardIsShown ? "while the reward is shown" : "after the reward is taken");
        // Claims a year ahead and then goes back, so a deadline kept as a plain date would lie a
        // year off. In the second pass the jump lands on another day than the last claim, which is
        // why the first step can be claimed again.
        game().moveClock(kLead);
        openLadder();
        tap("ButtonGet");
        // Follows the claim, so the one info request expected below is the one that the clock set
        // back brings about.
        forgetHistory();
        if (whileTheRewardIsShown) {
            waitFor("ButtonGetGold");
            setClockBackInTheBackground(kLead);
            wait(1.1);
            takeReward("+10.000");
        } else {
            takeReward("+10.000");
            EXPECT_THAT(textOf("ButtonGet/LabelText"), testing::StartsWith("00:04:5"));
            setClockBackInTheBackground(kLead);
        }
        wait(1.1);
        EXPECT_EQ(countMessages(MessageID::VideoRewardInfoRequest), 1);
        // In one pass about a second has run since the clock was set back, in the other more than
        // seven, so the label may still show the full wait or a little less.
        EXPECT_THAT(textOf("ButtonGet/LabelText"), testing::AnyOf("00:05:00", testing::StartsWith("00:04:5")));
        // The reset must aim at the midnight of the present day again and not at the one a year
        // ahead.
        EXPECT_THAT(textOf("LabelResetCountdown"), testing::StartsWith("14:5"));
        EXPECT_EQ(amounts()[0], text(TextId::LadderClaimed));
        snapshot("ladder_clock_set_back");
        passTime(kWaitSeconds);
        tap("ButtonGet");
        takeReward("+20.000");
        tap("ButtonClose");
        wait(1.5);
    }
}

TEST_F(LadderJourney, AClockSetBackAfterAClaimLetsTheLobbysGiftBoxWakeAfterTheWait) {
    launchToLobby();
    game().moveClock(kLead);
    openLadder();
    tap("ButtonGet");
    takeReward("+10.000");
    tap("ButtonClose");
    wait(1.5);

    forgetHistory();
    setClockBackInTheBackground(kLead);
    wait(0.1);
    EXPECT_EQ(countMessages(MessageID::VideoRewardEnableRequest), 1);
    // With the 0.1 seconds above and the 1.1 in passTime, 299.2 of the 300 seconds are over, so
    // the box must still rest. The next call takes it past the end.
    passTime(kWaitSeconds - 2);
    EXPECT_FALSE(isShown("ImageGlow0"));
    passTime(2);
    EXPECT_TRUE(isShown("ImageGlow0"));
}

TEST_F(LadderJourney, TheResetCountsDownInRedForItsLastHalfHourAndStopsAtZero) {
    launchToLobby();
    openLadder();
    const Node& label = waitFor("LabelResetCountdown");
    EXPECT_THAT(textOf("LabelResetCountdown"), testing::StartsWith("14:59:"));
    // Leads to about 23:15, with 45 minutes left and the label still grey. The next quarter of an
    // hour leaves slightly less than 30 minutes, and the hour after that runs beyond midnight,
    // where the label must stay at zero.
    passTime(14.25 * kSecondsPerHour);
    EXPECT_EQ(label.getColor(), (Color{229, 229, 229}));
    passTime(0.25 * kSecondsPerHour);
    EXPECT_EQ(label.getColor(), (Color{255, 0, 0}));
    passTime(kSecondsPerHour);
    EXPECT_EQ(textOf("LabelResetCountdown"), "00:00:00");
}

TEST_F(LadderJourney, AVideoThatIsDeclinedOrCutShortPaysNothingAndLeavesTheWayOut) {
    options.desktop.demoServices = true;
    launchToLobby();
    openLadder();
    climbToTheSkippableStep();
    // Taken after the climb, so that any payment for the refused or broken video would show as a
    // difference.
    const double gold = storedGold();

    tap("ButtonVideo");
    tap("ButtonNo");
    tap("ButtonVideo");
    tap("ButtonYes");
    waitFor("DemoVideo");
    // Leaves the video before its end, which must not count as having watched it.
    back();
    wait(5);
    EXPECT_EQ(storedGold(), gold);
    EXPECT_TRUE(canTap("ButtonVideo"));
    tap("ButtonClose");
    // The tap works only if neither the ladder nor the video still covers the lobby.
    tap("ButtonSetting");
}

TEST_F(LadderJourney, OfflineTheWaitCannotBeSkippedAndThePlayerIsToldWhy) {
    options.offline = true;
    launchToLobby();
    // Drops alerts from the launch, so that the four counted below belong to the ladder: one on
    // opening, two after rewards and one for the button.
    forgetHistory();
    openLadder();
    climbToTheSkippableStep();
    tap("ButtonVideo");
    EXPECT_FALSE(isShown("ButtonYes"));

    const std::vector<JavaCall> alerts = javaCalls("showAlert");
    EXPECT_EQ(alerts.size(), 4u) << "on opening, after each reward, and for the button";
    for (const JavaCall& alert : alerts) EXPECT_EQ(alert.args.at(0), JavaValue(text(TextId::TurnOnInternet)));
}

}  // namespace
}  // namespace tresk

/*
 * Exercises the video reward ladder: timed steps that pay fixed amounts, then a lottery that ends
 * the round, with a limit of rounds per day. The tests steer the shared clock and send claim, skip
 * and info requests, since the outcome depends on the time, the day and what earlier claims left
 * behind. The fixture puts its own tiers in place first, so the amounts in the replies can be
 * traced to its table. The clock may jump either way: a later day starts the ladder over, and a
 * clock set back must not lock it.
 */
#include <map>

#include "server/services/svr_level.h"
#include "server/services/svr_time_bonus.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;

class VideoLadder : public ServerTest {
protected:
    static constexpr int kWait = 60;

    VideoLadder() {
        // Ratios of 0 and 1 make the lottery certain: 900 each time. A fresh player gets the tier
        // of level 2, so a round pays 100 + 200 + 900 = 1200. The string and the null are there to
        // be skipped.
        useTiers(R"(["junk", {"lv":1,"max_step":3,"reward_moneys":[1]},
            {"lv":2,"max_step":2,"reward_moneys":[100,200],"count_down_time":60,"skippable_step":2,"max_round":2,
             "bonus_reward_moneys":[{"ratio":0,"money":1},null,{"ratio":1,"money":900}]},
            {"lv":5,"max_step":1,"reward_moneys":[7],"max_round":2}])");
    }

    void useTiers(const std::string& tiers) {
        setRemote("function_time_bonus_master_json", tiers);
        SvrTimeBonus::initVideoRewardDatas();
    }

    std::string claimAfterWait() {
        now += kWait;
        return ask(VideoRewardClaimRequest);
    }

    double availableAt() { return numberIn(ask(VideoRewardEnableRequest), "video_reward_available_at"); }
};

TEST_F(VideoLadder, RunsThroughItsRoundsAndReopensTheNextDay) {
    const auto fresh = Has(R"({"enable":true,"reward_level":2,"max_round":2,"current_round":0,"current_step":0,)"
                           R"("count_down":0.0,"skippable":false,"data":[100.0,200.0,900.0]})");
    EXPECT_THAT(ask(VideoRewardInfoRequest), fresh);
    EXPECT_EQ(numberIn(ask(VideoRewardInfoRequest), "video_reward_reset_at"), now + 12 * kSecondsPerHour);

    for (int round = 1; round <= 2; ++round) {
        EXPECT_THAT(claimAfterWait(),
                    Has(R"({"result":true,"bonus_money":100.0,"is_lottery":false,"current_step":1})"));
        // No time has passed since the last claim, so this one is refused and the ladder stays on
        // step 1, across the restart as well.
        EXPECT_EQ(ask(VideoRewardClaimRequest), R"({"message_id":51,"result":false})");
        restart();
        EXPECT_THAT(claimAfterWait(), Has(R"({"bonus_money":200.0,"current_step":2,"skippable":true})"));
        EXPECT_THAT(claimAfterWait(), Has(JsonObject()
                                              .add("is_lottery", true)
                                              .add("money", round * 1200.0)
                                              .add("current_step", 0)
                                              .add("current_round", round)
                                              .add("enable", round < 2)));
    }
    EXPECT_THAT(claimAfterWait(), Has(R"({"result":false})"));
    EXPECT_EQ(availableAt(), -1);

    passDays(1);
    EXPECT_THAT(ask(VideoRewardInfoRequest), fresh);
    EXPECT_EQ(gold(), 2400);
}

TEST_F(VideoLadder, OnlyLaterStepsCanBeSkipped) {
    claimAfterWait();
    // Skipping starts at step 2. On step 1 the refused reply carries zeros, and the wait stands.
    EXPECT_THAT(ask(VideoRewardSkipRequest), Has(R"({"current_step":0,"count_down":0.0})"));
    EXPECT_EQ(availableAt(), now + kWait);

    claimAfterWait();
    EXPECT_EQ(availableAt(), now);
    // A claim that says it skips is refused until the skip request has ended the wait; after it,
    // the same claim pays the lottery.
    EXPECT_THAT(ask(VideoRewardClaimRequest, R"({"is_skip_waiting_phase":true})"), Has(R"({"result":false})"));
    EXPECT_THAT(ask(VideoRewardSkipRequest), Has(JsonObject().add("current_step", 2).add("count_down", now)));
    EXPECT_THAT(ask(VideoRewardClaimRequest, R"({"is_skip_waiting_phase":true})"),
                Has(R"({"result":true,"is_skip_waiting_phase":true,"bonus_money":900.0})"));
}

TEST_F(VideoLadder, AClaimOnALaterDayPaysAndThenStartsOver) {
    claimAfterWait();
    passDays(1);
    // The claim still pays step 2 of the old day, 100 + 200 = 300, and only then is the ladder
    // reset.
    EXPECT_THAT(claimAfterWait(), Has(R"({"bonus_money":200.0,"money":300.0,"current_step":0,"count_down":0.0})"));
}

TEST_F(VideoLadder, AClockThatRanAheadHoldsAStepNoLongerThanItsWait) {
    const double setRight = now;
    now = setRight + 365 * kSecondsPerDay;
    // The first claim finds the ladder of an earlier day, and starts it over.
    ask(VideoRewardClaimRequest);
    EXPECT_THAT(ask(VideoRewardClaimRequest), Has(R"({"result":true,"current_step":1})"));
    EXPECT_EQ(availableAt(), now + kWait);

    now = setRight;
    // The stored end of the wait lies a year ahead and is cut to a full wait from the corrected
    // time. Later looks must not push it on, so it is still the same after 59 seconds.
    EXPECT_EQ(availableAt(), setRight + kWait);
    now = setRight + kWait - 1;
    EXPECT_THAT(ask(VideoRewardClaimRequest), Has(R"({"result":false})"));
    EXPECT_EQ(availableAt(), setRight + kWait);
    now = setRight + kWait;
    EXPECT_THAT(ask(VideoRewardClaimRequest), Has(R"({"result":true,"current_step":2})"));
}

TEST_F(VideoLadder, ADayPlayedWhileTheClockRanAheadEndsAtTheFirstMidnightAfterItIsSetRight) {
    struct Case {
        const char* what;
        int claims;
        const char* state;
    };
    // Three claims are two steps and the lottery, one round; six are both rounds of the day.
    const Case cases[] = {
        {"a round used", 3, R"({"enable":true,"current_round":1,"current_step":0})"},
        {"closed for the day", 6, R"({"enable":false,"current_round":2,"count_down":0.0})"},
    };
    const double setRight = now;
    const double midnight = static_cast<double>(GameUtils::getStartTimeOfNextDay(setRight));
    for (const Case& day : cases) {
        SCOPED_TRACE(day.what);
        now = setRight + 365 * kSecondsPerDay;
        // Loading the tiers again on the new date starts the ladder over, so the first claim
        // already counts as step 1.
        SvrTimeBonus::initVideoRewardDatas();
        for (int claim = 0; claim < day.claims; ++claim) claimAfterWait();
        EXPECT_THAT(ask(VideoRewardInfoRequest), Has(day.state));

        now = setRight;
        EXPECT_THAT(ask(VideoRewardInfoRequest), Has(day.state)) << "the rest of the day as it was";
        now = midnight - 1;
        EXPECT_THAT(ask(VideoRewardInfoRequest), Has(day.state));
        EXPECT_EQ(numberIn(ask(VideoRewardInfoRequest), "video_reward_reset_at"), midnight);
        now = midnight;
        EXPECT_THAT(ask(VideoRewardInfoRequest), Has(R"({"enable":true,"current_round":0,"current_step":0})"));
    }
}

TEST_F(VideoLadder, ANewLevelBringsItsTierAtTheEndOfTheRound) {
    claimAfterWait();
    SvrLevel::addLevelExp(SvrLevel::getLevelExp(5).total);
    EXPECT_THAT(claimAfterWait(), Has(R"({"reward_level":2})"));
    // The lottery is still paid from the old tier; the reply then shows the new one, whose 0.0
    // stands for its missing lottery. The round count carries over.
    EXPECT_THAT(claimAfterWait(), Has(R"({"bonus_money":900.0,"reward_level":5,"data":[7.0,0.0],"current_round":1})"));
}

TEST_F(VideoLadder, TheLotteryFollowsItsWeightsAndMayPayNothing) {
    useTiers(R"([{"max_round":9999,"bonus_reward_moneys":[{"ratio":0.5,"money":1},{"ratio":0.3,"money":2}]}])");
    std::map<double, int> draws;
    // Without steps each claim is a lottery draw, and 0.5 + 0.3 leaves 0.2 for nothing: 1000, 600
    // and 400 of 2000. The tolerance of 100 is over four standard deviations.
    for (int i = 0; i < 2000; ++i) ++draws[SvrTimeBonus::claimVideoRewardBonus().gold];
    EXPECT_NEAR(draws[1], 1000, 100);
    EXPECT_NEAR(draws[2], 600, 100);
    EXPECT_NEAR(draws[0], 400, 100);
    // Shows that every call drew, so the zeros are draws and not refusals.
    EXPECT_THAT(ask(VideoRewardInfoRequest), Has(R"({"current_round":2000})"));
}

TEST_F(VideoLadder, UselessTiersGiveWayToThePackagedOne) {
    useTiers("[{},3]");
    EXPECT_THAT(ask(VideoRewardClaimRequest), Has(R"({"result":true,"reward_level":1})"));
}

TEST_F(VideoLadder, IsOffForOlderVersionsOrBySwitch) {
    const auto off = Has(R"({"result":false,"video_reward_available_at":-1.0})");
    // The code is a minimum: 7 itself passes. The switch overrides it.
    setRemote("function_time_bonus_version_code", 7);
    EXPECT_THAT(ask(VideoRewardEnableRequest), off);
    s_versionCode = 7;
    EXPECT_THAT(ask(VideoRewardEnableRequest), Has(R"({"result":true})"));
    setRemote("function_time_bonus_enable", false);
    EXPECT_THAT(ask(VideoRewardEnableRequest), off);
}

}  // namespace
}  // namespace tresk

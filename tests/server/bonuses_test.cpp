/*
 * Plays through the gifts of the offline server: daily, welcome-back, out-of-gold, hourly and
 * video. Requests go in through ask or send, and the tests read the JSON replies and the player's
 * gold. Time is the variable now, moved by hand or by passDays, and restart shows which state
 * outlives a running server. Steps within a test build on each other, since each gift paid changes
 * what the next request finds.
 */
#include "server/server_offline.h"
#include "server/services/svr_level.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;
using Bonuses = ServerTest;

// Result 3 is the very first start, 1 a daily gift and 0 nothing due.
TEST_F(Bonuses, TheDailyGiftGrowsForAWeekAndStartsOverAfterAMissedDay) {
    EXPECT_THAT(ask(LogInBonusRequest), Has(R"({"result":3,"money":100000.0,"bonus_money":100000.0})"));
    restart();
    EXPECT_THAT(ask(LogInBonusRequest), Has(R"({"result":0,"money":100000.0,"bonus_money":0,"welcome_back_day":0})"));

    for (int day = 1; day <= 8; ++day) {
        passDays(1);
        // Restarting each day shows that the streak is read from saved values.
        restart();
        EXPECT_THAT(ask(LogInBonusRequest), Has(JsonObject()
                                                    .add("result", 1)
                                                    .add("bonus_money", std::min(day, 7) * 1e5)
                                                    .add("next_bonus_money", std::min(day + 1, 7) * 1e5)));
        EXPECT_THAT(ask(LogInBonusRequest), Has(R"({"result":0})"));
    }
    // The first start paid 100,000, days one to seven 2,800,000 and the eighth day, held at the
    // seventh's amount, 700,000.
    EXPECT_EQ(gold(), 3'600'000);

    // Two days on, one day was missed, so the gift is back at its first amount.
    passDays(2);
    EXPECT_THAT(ask(LogInBonusRequest), Has(R"({"result":1,"bonus_money":100000.0})"));
    // Turning the clock back a day must not make another gift due.
    passDays(-1);
    EXPECT_THAT(ask(LogInBonusRequest), Has(R"({"result":0,"money":3700000.0})"));
}

TEST_F(Bonuses, OnlyAnAbsentLastStartMakesAFirstStart) {
    // A stored 0 is still a stored value, so the gift for a first start is not paid.
    GameUtils::setDoubleForKeyUserDefault("last_login", 0);
    EXPECT_THAT(send(LogInBonusRequest), Contains(Has(R"({"message_id":29,"result":0,"bonus_money":0})")));
    EXPECT_EQ(gold(), 0);
}

TEST_F(Bonuses, TheWelcomeBackGiftGoesByLevelAndAbsence) {
    // Pairs of days away and money, grouped by level. The broken entries among them must be passed
    // over without spoiling the good ones.
    setRemote("function_welcomeback_data",
              R"([{"lv":1,"data":[[1,5],[3,111],[],[4],[5,"x"],[7,3000000000]]},"entry",{"lv":10,"data":[[4,555]]}])");
    const auto returnAfter = [&](int days) {
        passDays(days);
        return ask(LogInBonusRequest);
    };
    ask(LogInBonusRequest);
    EXPECT_THAT(returnAfter(5), Has(R"({"result":1})")) << "switched off";

    setRemote("function_welcomeback_enable", true);
    // Two days away still bring the daily gift, although the table has an entry for one day.
    EXPECT_THAT(returnAfter(2), Has(R"({"result":1})"));
    setGold(5000);
    // Six days fall between the entries for three and seven, and the lower one pays 111.
    EXPECT_THAT(returnAfter(6), Has(R"({"result":2,"money":5111.0,"bonus_money":111.0,"welcome_back_day":3.0})"));
    EXPECT_THAT(returnAfter(7), Has(R"({"result":2,"bonus_money":3000000000.0,"welcome_back_day":7.0})"));

    // Lifts the player to the group for level 10, whose only entry starts at four days. Three days
    // therefore pay the daily gift, and thirty pay 555.
    SvrLevel::addLevelExp(SvrLevel::getLevelExp(10).total);
    EXPECT_THAT(returnAfter(3), Has(R"({"result":1})"));
    EXPECT_THAT(returnAfter(30), Has(R"({"result":2,"bonus_money":555.0})"));
}

TEST_F(Bonuses, APlayerOutOfGoldIsOfferedMore) {
    ask(LogInBonusRequest);
    setGold(1000);
    // Exactly 1,000 is still enough gold, and the offer begins at 999.
    EXPECT_THAT(send(SaviorPopupRequest), IsEmpty());

    setGold(999);
    const std::string offer = ask(SaviorPopupRequest);
    EXPECT_THAT(column(offer, "savior_list", "savior_type"), ElementsAre("0", "1"));
    EXPECT_THAT(column(offer, "savior_list", "free_money"), ElementsAre("10000", "50000.0"));
    EXPECT_THAT(column(offer, "savior_list", "video_reward_enable"), ElementsAre("", "true"));
    // A login while short of gold brings the same offer as a third reply.
    EXPECT_THAT(send(LogInBonusRequest), ElementsAre(Has(R"({"message_id":33})"), Has(R"({"message_id":29})"), offer));

    EXPECT_THAT(ask(SaviorBonusRequest), Has(R"({"result":1,"money":10999.0})"));
    EXPECT_TRUE(ServerOffline::_getBonusGold);
}

TEST_F(Bonuses, TheHourlyGiftWaitsGrowsAndStartsOverTheNextDay) {
    EXPECT_THAT(send(UserProfileRequest).front(), Has(R"({"result":0,"count_down_time":0.0,"free_money":50000.0})"));

    const struct {
        int minutes;
        double reward;
    } steps[] = {{15, 5e4}, {15, 5e4}, {15, 1e5}, {15, 1e5}, {30, 2e5}, {30, 2e5}, {30, 2e5}};
    for (const auto& [minutes, reward] : steps) {
        const double before = gold();
        // One second early the gift is refused, and count_down_time names the moment it falls due
        // rather than the seconds left.
        now += minutes * kSecondsPerMinute - 1;
        // The restart in the middle of a wait shows that the due time is saved.
        restart();
        EXPECT_THAT(ask(HourlyBonusRequest),
                    Has(JsonObject().add("result", 0).add("count_down_time", now + 1).add("free_money", reward)));
        now += 1;
        EXPECT_THAT(ask(HourlyBonusRequest), Has(JsonObject().add("result", 1).add("money", before + reward)));
    }

    passDays(1);
    setGold(0);
    // The gift already due is still paid at the old step of 200,000, while the next one starts
    // over with 50,000 after 15 minutes.
    EXPECT_THAT(ask(HourlyBonusRequest),
                Has(JsonObject().add("money", 2e5).add("free_money", 5e4).add("count_down_time", now + 900)));
}

TEST_F(Bonuses, AStoredHourlyStepOutsideTheLadderPaysTheLastReward) {
    const struct {
        int index;
        int daysSinceStart;
        int next;
    } cases[] = {{9, 0, 5}, {9, 1, 0}, {-5, 0, 5}};
    // An index of 9 or -5 lies outside the ladder. Both pay the last reward and store 5 on the
    // same day, but a ladder begun the day before goes back to 0.
    for (const auto& [index, daysSinceStart, next] : cases) {
        setGold(0);
        GameUtils::setIntegerForKeyUserDefault("hourly_index", index);
        GameUtils::setDoubleForKeyUserDefault("hourly_next_time", now);
        GameUtils::setDoubleForKeyUserDefault(
            "hourly_start_time",
            static_cast<double>(GameUtils::getStartTimeOfDay(now - daysSinceStart * kSecondsPerDay)));
        EXPECT_THAT(ask(HourlyBonusRequest), Has(R"({"result":1,"money":200000.0})")) << index;
        EXPECT_EQ(GameUtils::getIntegerForKeyUserDefault("hourly_index", -1), next) << index;
    }
}

TEST_F(Bonuses, AClockThatRanAheadHoldsTheHourlyGiftNoLongerThanItsWait) {
    const double setRight = now;
    // Collecting with the clock a year ahead saves a due time that lies far in the future.
    now = setRight + 365 * kSecondsPerDay;
    EXPECT_THAT(ask(HourlyBonusRequest), Has(JsonObject().add("result", 1).add("count_down_time", now + 900)));

    now = setRight;
    // Once the clock is right again, the wait is cut to 900 seconds from now.
    EXPECT_THAT(ask(HourlyBonusRequest), Has(JsonObject().add("result", 0).add("count_down_time", setRight + 900)));
    now = setRight + 899;
    restart();
    // The shortened due time has to be saved, or each request would push it further away.
    EXPECT_THAT(ask(HourlyBonusRequest), Has(JsonObject().add("result", 0).add("count_down_time", setRight + 900)));
    now = setRight + 900;
    EXPECT_THAT(ask(HourlyBonusRequest), Has(JsonObject().add("result", 1).add("count_down_time", now + 900)));
}

TEST_F(Bonuses, EachVideoOfADayPaysWhatWasAnnounced) {
    double announced = numberIn(ask(VideoAdsMoneyRequest), "ads_money");
    for (int video = 1; video <= 22; ++video) {
        // The second video pays 60,000 and each further one 5,000 more, up to 150,000 from the
        // twentieth. The first breaks the formula, which would give 55,000.
        EXPECT_EQ(announced, video == 1 ? 50'000 : std::min(50'000 + 5000 * video, 150'000));
        const double before = gold();
        const std::string reply = ask(VideoBonusRequest);
        EXPECT_THAT(reply, Has(JsonObject().add("result", 1).add("money", before + announced)));
        // Each reply announces the next payment, which the following round then holds it to.
        announced = numberIn(reply, "ads_money");
    }
    restart();
    EXPECT_THAT(ask(VideoAdsMoneyRequest), Has(R"({"ads_money":150000.0})"));

    passDays(1);
    setGold(0);
    EXPECT_THAT(ask(VideoBonusRequest), Has(R"({"money":50000.0,"ads_money":60000.0})"));
}

TEST_F(Bonuses, VideosStopPayingAtTheDaysLimit) {
    // With 9,998 videos watched, one more is paid and announces 0, and the one after it pays
    // nothing. The next day starts again at 50,000.
    GameUtils::setStringForKeyUserDefault("list_watched_videos",
                                          JsonObject().add("last_update", now).add("watch_count", 9998).toString());
    EXPECT_THAT(ask(VideoBonusRequest), Has(R"({"result":1,"money":150000.0,"ads_money":0.0})"));
    EXPECT_THAT(ask(VideoBonusRequest), Has(R"({"result":0,"money":150000.0})"));
    passDays(1);
    EXPECT_THAT(ask(VideoAdsMoneyRequest), Has(R"({"ads_money":50000.0})"));
}

}  // namespace
}  // namespace tresk

#include "server/server_offline.h"
#include "server/services/svr_level.h"
#include "server/services/svr_user_profile.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;

class Prompts : public ServerTest {
protected:
    static JsonObject reminder(int id, std::string_view content, double delayTime = 0, const Texts& types = {"t"}) {
        return JsonObject()
            .add("id", id)
            .add("content_type", content)
            .add("delay_time", delayTime)
            .add("type", types)
            .add("number", types.size());
    }

    std::string remindersFrom(const std::vector<JsonObject>& entries) {
        s_versionCode = 1;
        setRemote("function_local_notification",
                  JsonObject().add("delay", 60).add("notifications", entries).toString());
        return ask(LocalNotificationRequest);
    }

    static Texts ids(const std::string& reply) { return column(reply, "notifications", "id"); }
    static Texts delays(const std::string& reply) { return column(reply, "notifications", "delay_time"); }
};

TEST_F(Prompts, TheFirstGroupThatHoldsAsksForARatingUntilOneIsGiven) {
    setRemote("function_rating_state_never_show", 55);
    setRemote("function_rating_condition", R"({"condition":{"junk":5,
        "table":{"sig":{"enabled":1,"min":1},"lm":{"enabled":1,"min":10},"m":{"enabled":0,"min":5}},
        "rich":{"m":{"enabled":1,"min":1000,"max":2000}}}})");
    const auto askAt = [&](int place) {
        return ask(RatingCheckRequest, JsonObject().add("rating_open_at", place).toString());
    };
    EXPECT_THAT(askAt(1), Has(R"({"result":0,"rating_state":0,"rating_condition":""})"));
    EXPECT_THAT(askAt(2), Has(R"({"result":1,"rating_state":1,"rating_condition":"table"})"));
    now += 10 * kSecondsPerMinute - 1;
    setGold(2001);
    EXPECT_THAT(askAt(2), Has(R"({"result":0})"));
    now += 1;
    setGold(2000);
    EXPECT_THAT(askAt(2), Has(R"({"rating_state":2,"rating_condition":"table"})"));

    EXPECT_THAT(ask(RatingSubmitRequest, R"({"rating_star":6})"), Has(R"({"result":1,"rating_state":0})"));
    EXPECT_THAT(askAt(2), Has(R"({"rating_state":3,"rating_condition":"rich"})"));
    EXPECT_THAT(ask(RatingSubmitRequest, R"({"rating_star":1})"), Has(R"({"rating_star":1,"rating_state":55})"));
    restart();
    EXPECT_THAT(askAt(2), Has(R"({"result":0,"rating_state":3,"rating_condition":""})"));
}

TEST_F(Prompts, APromptOfferedWhileTheClockRanAheadWaitsItsOwnTimeFromWhenTheClockIsSetRight) {
    constexpr int kWaitMinutes = 4320;
    setRemote("function_rating_condition", R"({"condition":{"again":{"lm":{"enabled":1,"min":4320}}}})");
    const auto offered = [&] { return numberIn(ask(RatingCheckRequest, R"({"rating_open_at":1})"), "result") == 1; };
    const double setRight = now;
    now = setRight + 365 * kSecondsPerDay;
    EXPECT_TRUE(offered());

    now = setRight;
    EXPECT_FALSE(offered());
    EXPECT_EQ(GameUtils::getDoubleForKeyUserDefault("user_rating_show_last_time"), setRight);
    now = setRight + kWaitMinutes * kSecondsPerMinute - 1;
    EXPECT_FALSE(offered());
    now += 1;
    EXPECT_TRUE(offered());
}

TEST_F(Prompts, EachRatingKeyReadsItsOwnFigure) {
    setGold(777);
    SvrLevel::addLevelExp(SvrLevel::getLevelExp(5).total);
    SvrUserProfile::setCountWinMatchUser(3);
    SvrUserProfile::setCountLoseMatchUser(1);
    for (int city = 1; city <= 4; ++city) SvrUserProfile::addMatchCount(city, 10 * city);
    ServerOffline::_consecutiveWin = 6;
    ServerOffline::_winBetMultiple = 7;
    ServerOffline::_matchCountPerOneTimeEnterRoom = 8;
    ServerOffline::_winJackpotRound = 9;

    const std::pair<const char*, int> figures[] = {
        {"m", 777}, {"lv", 5},  {"wr", 75}, {"ws", 6}, {"tmlt", 100}, {"mc1", 10}, {"mc2", 20}, {"mc3", 30},
        {"cu", 4},  {"wbm", 7}, {"sc", 0},  {"mo", 8}, {"sig", 0},    {"sil", 1},  {"wjr", 9},  {"M", 0}};
    JsonObject exactly;
    for (const auto& [key, value] : figures) {
        exactly.add(key, JsonObject().add("enabled", 1).add("min", value).add("max", value));
    }
    setRemote("function_rating_condition", JsonObject().add("condition", JsonObject().add("all", exactly)).toString());
    EXPECT_THAT(ask(RatingCheckRequest, R"({"rating_open_at":1})"), Has(R"({"rating_condition":"all"})"));
}

TEST_F(Prompts, AnUpdateIsSuggestedFromItsDateOn) {
    now = 4999;
    setRemote("function_suggest_update_data", R"({"valid_date":5000,"version":12,"content":"New"})");
    EXPECT_THAT(send(SuggestUpdateRequest), IsEmpty());
    now = 5000;
    EXPECT_THAT(ask(SuggestUpdateRequest), Has(R"({"suggest_version":12,"suggest_content":"\"New\""})"));
    setRemote("function_suggest_update_data", "{}");
    EXPECT_EQ(ask(SuggestUpdateRequest), R"({"message_id":41,"suggest_version":0})");

    for (const char* junk : {"{broken", "[1]"}) {
        setRemote("function_suggest_update_data", junk);
        EXPECT_THAT(send(SuggestUpdateRequest), IsEmpty());
    }
}

TEST_F(Prompts, RemindersAreSortedAndKeptApartWithoutMovingTheirFireTimes) {
    const std::string reply = remindersFrom({reminder(1, "daily_bonus", 3610), reminder(2, "daily_bonus", 3600)});
    EXPECT_THAT(ids(reply), ElementsAre("2", "1"));
    EXPECT_THAT(delays(reply), ElementsAre("46815.0", "46875.0"));
    EXPECT_THAT(column(reply, "notifications", "period_time"),
                ElementsAre(fmt::format("{:.1f}", now + 46'815), fmt::format("{:.1f}", now + 46'825)));
}

TEST_F(Prompts, RemindersThatDoNotApplyAreLeftOut) {
    const std::string reply = remindersFrom({
        reminder(1, "daily_bonus", 100).add("valid_time", std::vector{115, 115}),
        reminder(2, "daily_bonus", 100).add("valid_time", std::vector{116, 200}),
        reminder(3, "daily_bonus", 100).add("valid_time", std::vector{116, 200, 300}),
        reminder(4, "daily_bonus", 100).add("verison", 2),
        reminder(5, "daily_bonus", 100).add("number", 2),
        reminder(6, "daily_bonus", 100, {}),
        reminder(7, "daily_bonus", 0),
        reminder(8, "unknown", 100),
    });
    EXPECT_THAT(ids(reply), ElementsAre("1", "3"));
}

TEST_F(Prompts, WaitingBonusesAreAnnouncedOnlyForToday) {
    const std::vector entries{reminder(1, "hourly_bonus"), reminder(2, "time_bonus")};
    EXPECT_THAT(ids(remindersFrom(entries)), IsEmpty());

    ask(HourlyBonusRequest);
    const double ladderWait = numberIn(ask(VideoRewardClaimRequest), "count_down") - now;
    EXPECT_THAT(delays(remindersFrom(entries)), UnorderedElementsAre("915.0", fmt::format("{:.1f}", ladderWait + 15)));

    now += 12 * kSecondsPerHour - 10;
    ask(HourlyBonusRequest);
    ask(VideoRewardClaimRequest);
    EXPECT_THAT(ids(remindersFrom(entries)), IsEmpty());
}

TEST_F(Prompts, EachWelcomeBackStepGetsItsReminder) {
    const std::vector entries{reminder(40, "welcome_back", 85, {"a", "b", "c"})};
    setRemote("function_welcomeback_data", R"([{"lv":1,"data":[[3,100],[7,300]]}])");
    EXPECT_THAT(ids(remindersFrom(entries)), IsEmpty());

    setRemote("function_welcomeback_enable", true);
    const std::string reply = remindersFrom(entries);
    EXPECT_THAT(ids(reply), ElementsAre("40", "41"));
    EXPECT_THAT(column(reply, "notifications", "type"), ElementsAre("a", "b"));
    EXPECT_THAT(delays(reply), ElementsAre("216100.0", "561700.0"));
}

}  // namespace
}  // namespace tresk

/*
 * Drives the UserData singleton and its neighbours against controlled surroundings: javaSide
 * answers for the platform, savedState is the store and now is the clock. A test sets these up,
 * makes its calls and compares the results. Where persistence matters it calls restartGame() in
 * between, so that what it reads afterwards must have come from the store.
 */
#include "client/user_data.h"

#include <gmock/gmock.h>

#include "client/game_utils.h"
#include "client/mail_notice.h"
#include "core/encoded_storage.h"
#include "core/json_builder.h"
#include "core/time.h"
#include "server/services/bet_ranges.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

class PlayerRecord : public GameTest {
protected:
    static UserData& user() { return UserData::getInstance(); }

    // Replaces the whole answer map, so an answer added earlier, such as
    // function_news_popup_version, is gone after this call. Each call also moves last_login to the
    // current time.
    void enableNews(const std::string& limits) {
        javaSide.answers = {
            {"checkInternet", true}, {"function_news_popup_enable", true}, {"function_news_popup_data", limits}};
        GameUtils::setDoubleForKeyUserDefault("last_login", now);
    }
};

TEST_F(PlayerRecord, SettingsAndCountersSurviveARestartButGoldDoesNot) {
    EXPECT_TRUE(user().getSoundEffect() && user().getSoundBackground());
    // No setter has run yet, so these defaults are written at start, and as plain text.
    EXPECT_EQ(savedState.find("IdPlaceSelected"), "1");
    EXPECT_EQ(savedState.find("Vibration"), "true");
    user().setSoundEffect(false);
    user().setIdPlaceSelected(4);
    user().setBet(5e14);
    user().setMoney(100);
    // The two counters are globals that reach the store through the explicit save below, whereas
    // the setters above need no such call.
    s_winNumber = 3;
    s_loseNumber = 2;
    user().saveWinOrLoseNumber();

    restartGame();
    EXPECT_FALSE(user().getSoundEffect());
    EXPECT_EQ(user().getIdPlaceSelected(), 4);
    EXPECT_EQ(user().getBet(), 5e14);
    EXPECT_EQ(user().getMoney(), 0);
    EXPECT_EQ(std::pair(s_winNumber, s_loseNumber), std::pair(3, 2));
}

TEST_F(PlayerRecord, ReadMailIsSavedOnceEachAndTheOldestIsForgotten) {
    std::vector<std::string> keys;
    for (int i = 1; i <= 100; ++i) keys.push_back(std::to_string(i));
    user().setMailRead(keys);
    user().setMailRead({"1"});
    // Reading "1" again neither adds a second entry nor moves the first one.
    EXPECT_EQ(user().getMailRead(), keys);

    user().setMailRead({"101"});
    restartGame();
    // The 101st key does not push out just one: the list is cut to 90, so the 11 oldest go and
    // "12" comes first.
    EXPECT_EQ(user().getMailRead().size(), 90);
    EXPECT_EQ(user().getMailRead().front(), "12");
}

TEST_F(PlayerRecord, MailIsNewUntilReadAndARewardUntilClaimed) {
    const auto box = [](const char* type) {
        return JsonArray().add(JsonObject().add("mailbox_type", type).add("mailbox_id", "7"));
    };
    EXPECT_TRUE(hasNewMail(box("read")));
    // Keys join type and id with an underscore. A reward stays new although its key is recorded,
    // because only claiming it settles it.
    user().setMailRead({"read_7", "reward_7"});
    EXPECT_FALSE(hasNewMail(box("read")));
    EXPECT_TRUE(hasNewMail(box("reward")));
    EXPECT_FALSE(hasNewMail(JsonObject()));
}

TEST_F(PlayerRecord, NewsIsLimitedEachDayAndInDaysUntilANewVersion) {
    enableNews(R"({"max_show_day":1,"max_show_per_day":2,"min_match_count":0,"version_code":5})");
    // The version is below the required 5. With 5, asking changes the state: the first two calls
    // use up the two shows of the day and the third is refused.
    EXPECT_FALSE(user().shouldShowDailyNews(4));
    EXPECT_TRUE(user().shouldShowDailyNews(5));
    EXPECT_TRUE(user().shouldShowDailyNews(5));
    EXPECT_FALSE(user().shouldShowDailyNews(5));

    now += kSecondsPerDay;
    EXPECT_TRUE(user().shouldShowDailyNews(5));
    user().updateNewsShowCounter(5);
    enableNews(R"({"max_show_day":1,"min_match_count":0})");
    user().resetNewsShowCounter();
    now += kSecondsPerDay;
    // Resetting the show counter does not lift the limit in days.
    EXPECT_FALSE(user().shouldShowDailyNews(5));

    // This adds to the answers instead of replacing them. The new version opens the news again on
    // the very day that was just refused.
    javaSide.answers["function_news_popup_version"] = 1;
    user().updateNewsFunctionVersion();
    EXPECT_TRUE(user().shouldShowDailyNews(5));
    // Empty limits bring back the default match count, which this player has not reached; the
    // limits above set it to 0.
    enableNews("{}");
    user().resetNewsShowCounter();
    EXPECT_FALSE(user().shouldShowDailyNews(5)) << "too few matches";
}

TEST_F(PlayerRecord, TheEventRunsFromItsFirstSecondToItsLast) {
    javaSide.answers = {{"function_event_decor_enable", true},
                        {"function_event_decor_json", R"({"start_time":100,"end_time":200})"}};
    // Both bounds are inclusive in whole seconds: 200.9 still belongs to second 200, and 201 is
    // past the end.
    for (const auto& [time, on] : {std::pair{99.9, false}, {100, true}, {200.9, true}, {201, false}}) {
        now = time;
        EXPECT_EQ(user().isEventDecorEnabled(), on) << time;
    }
}

TEST_F(PlayerRecord, RemindersArePreparedInTheCurrentLanguage) {
    TextManager::getInstance().setLanguageType(Language::English);
    // A text is itself JSON keyed by language name. The message "plain" is not, so it comes out
    // empty, and missing fields get defaults such as id -1.
    const std::string title = R"({"VIETNAMESE":"Quà","ENGLISH":"Gift"})";
    user().parseLocalNotificationData(
        JsonArray().add(JsonObject().add("delay_time", 60).add("title", title).add("message", "plain")));
    EXPECT_EQ(s_localNotficationData, R"([{"id":-1,"name":"","type":"","title":"Gift","message":"","image":"",)"
                                      R"("delay_time":60.0,"period_time":0.0}])");
    user().parseLocalNotificationData(JsonObject());
    EXPECT_EQ(s_localNotficationData, "[]");
}

TEST_F(PlayerRecord, GoldIsNamedByTheFirstRangeThatHoldsIt) {
    // A bound of -1 means no limit on that side, but a range open on both sides is passed over.
    // The lower bound belongs to the range and the upper does not, so 1000 falls into the gap
    // before 2000.
    s_moneyRangeName = {{"open", -1, -1}, {"poor", -1, 1000}, {"rich", 2000, -1}};
    EXPECT_EQ(GameUtils::getMoneyRangeName(999), "poor");
    EXPECT_EQ(GameUtils::getMoneyRangeName(1000), "Unknown");
    EXPECT_EQ(GameUtils::getMoneyRangeName(2000), "rich");
}

}  // namespace
}  // namespace tresk

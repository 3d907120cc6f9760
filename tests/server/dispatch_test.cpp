/*
 * Sends the offline server its whole range of requests and checks which messages come back, in
 * which order. The same round is repeated with odd request members, odd remote tables and damaged
 * saved values, so that bad input may change amounts but not the exchange itself. The last test
 * destroys the server and checks that its state in memory is back where it began.
 */
#include <limits>

#include "core/money.h"
#include "core/run_state.h"
#include "server/server_offline.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_level.h"
#include "server/services/svr_mailbox.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;

// Holds the table of exchanges and the odd values that the tests share.
class Dispatch : public ServerTest {
protected:
    // The message number sent and the numbers of the replies in order. An empty list means the
    // server must stay silent.
    struct Exchange {
        int request;
        std::vector<int> replies;
    };

    /// For a player with gold, no update to suggest and no gift named.
    const std::vector<Exchange> kExchanges = {
        {3, {33, 4}}, {5, {6}}, {7, {8}},   {9, {10}},      {11, {12}}, {13, {14}}, {15, {16}}, {17, {18}}, {19, {20}},
        {21, {22}},   {23, {}}, {26, {27}}, {28, {33, 29}}, {30, {31}}, {32, {33}}, {36, {37}}, {38, {39}}, {40, {}},
        {42, {43}},   {44, {}}, {46, {47}}, {48, {49}},     {50, {51}}, {52, {53}}, {54, {55}}, {34, {}},   {106, {}},
    };

    // Texts of JSON values, chosen for wrong types, the limits of int, numbers beyond 64 bits and
    // doubles near their largest size.
    const Texts kOddValues = {
        "null",  "true",   "-1",       "0",     "2.5", "2147483647", "-2147483648",          "99999999999999999999",
        "1e308", "-1e308", R"("NaN")", R"("")", "[]",  "{}",         R"([[],{},null,1,"x"])"};

    // Sends each request in the table with the same members. The rounds share one server, so later
    // requests meet what earlier ones changed.
    void expectEveryAnswer(std::string_view members) {
        for (const auto& [request, expected] : kExchanges) {
            std::vector<int> ids;
            for (const std::string& reply : send(MessageID{request}, members)) {
                ids.push_back(static_cast<int>(numberIn(reply, "message_id")));
                // Non-finite numbers are looked for as a bare null after a member name.
                EXPECT_THAT(reply, Not(ContainsRegex(R"([a-z]":null[,}])"))) << "a number that is not finite";
            }
            EXPECT_EQ(ids, expected) << "request " << request;
        }
    }
};

TEST_F(Dispatch, EveryRequestGetsItsRepliesInOrder) {
    expectEveryAnswer("{}");
}

TEST_F(Dispatch, RequestsMayHoldAnything) {
    for (const std::string& value : kOddValues) {
        SCOPED_TRACE(value);
        JsonObject members;
        // One value goes into all members at once, and each request picks out the ones it reads.
        for (const char* name :
             {"version_code", "where", "city_id", "table_id", "bet", "name", "img_path", "rating_open_at",
              "rating_star", "mailbox_type", "mailbox_id", "is_skip_waiting_phase"}) {
            members.add(name, JsonHelper::parseStringToJson(value));
        }
        const double before = gold();
        expectEveryAnswer(members.toString());
        // The gifts among the requests must still pay, and an odd bet or table must not eat them
        // up.
        EXPECT_GT(gold(), before);
    }
}

TEST_F(Dispatch, RemoteTablesMayHoldAnythingAtAnyDepth) {
    // The odd value goes where the @ is.
    const Texts shapes = {
        "@",
        "[@,@]",
        R"([{"rule":@,"cities":@},{"cities":[@,{"city":@,"bet":@},{"city":4,"bet":[@,@,[@],[@,@],[0,[@]]]}]}])",
        R"([{"lv":@,"data":@},{"data":[@,[@],[@,@],[3,@]]}])",
        R"([{"lv":@,"max_step":@,"reward_moneys":[@],"count_down_time":@,"max_round":@,"skippable_step":@}])",
        R"([{"max_round":9,"bonus_reward_moneys":[@,{"ratio":@,"money":@}]}])",
        R"([{"id":"a","type":"reward","reward":@,"start_at":@,"end_at":@,"title":@},{"type":"update","data":@}])",
        R"({"condition":{"a":@,"b":{"m":@,"lm":{"enabled":1,"min":@,"max":@}}}})",
        R"({"verison":0,"delay":@,"notifications":[@,{"verison":0,"number":1,"type":["a"],"id":@,"delay_time":@,)"
        R"("content_type":"daily_bonus","valid_time":[@,@]},{"verison":0,"content_type":"daily_bonus","delay_time":1}]})",
    };
    setRemote("function_welcomeback_enable", true);
    for (const std::string& shape : shapes) {
        for (const std::string& value : kOddValues) {
            std::string table;
            // Replaces each @ in the shape with the value, at whatever depth it stands.
            for (const char character : shape) table += character == '@' ? value : std::string(1, character);
            SCOPED_TRACE(table);
            // Every key gets the same table, so each reader also meets shapes meant for the
            // others.
            for (const char* key :
                 {"function_bet_data", "function_money_range_name", "function_jackpot_require_data",
                  "function_time_bonus_master_json", "function_mailbox_data", "function_welcomeback_data",
                  "function_local_notification", "function_rating_condition"}) {
                setRemote(key, table);
            }
            // Four days away bring the entry [3,@] of the welcome-back shape into play, and the
            // restart starts a server with the table already in place.
            passDays(4);
            restart();
            expectEveryAnswer(R"({"where":"lobby"})");
            // Whatever the tables say, a jackpot payment must stay between 0 and the largest
            // amount of money.
            EXPECT_THAT(SvrJackpot::getGiveJackpotMoney(kStandardRule, 5e7, 1000), AllOf(Ge(0), Le(kMaxMoney)));
        }
    }
}

TEST_F(Dispatch, DamagedSavedValuesLeaveAPlayableGame) {
    Texts damages = kOddValues;
    // These texts are not JSON values of the kinds above: two non-finite numbers, a broken object
    // and a further negative number.
    damages.insert(damages.end(), {"nan", "inf", "{broken", "-7"});
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        for (const char* key : {"user_money",
                                "last_login",
                                "match_count_2",
                                "match_count_3",
                                "user_win_match_count",
                                "user_lose_match_count",
                                "user_level",
                                "user_levelexp",
                                "list_cities",
                                "list_tables",
                                "list_purchased_cities",
                                "list_purchased_tables",
                                "video_reward_data",
                                "video_reward_user_data",
                                "hourly_index",
                                "hourly_next_time",
                                "hourly_start_time",
                                "log_in_bonus_counter",
                                "mailbox_checked",
                                "list_watched_videos",
                                "user_rating_show_last_time",
                                "user_rating_show_count_new",
                                "saved_match_data"}) {
            // Written as text even where a number is expected, so that the reading side has to
            // cope with it.
            GameUtils::setStringForKeyUserDefault(key, damage);
        }
        GameUtils::writeStringToFileEncode("mblocal", damage);
        GameUtils::writeStringToFileEncode("mbcdata", damage);
        // Claims that a match was saved, so that the restart has a reason to look at the damaged
        // match data.
        savedState.setBool("has_saved_match", true);
        restart();

        // Asked before the full round, while the step is still what the damaged data left.
        EXPECT_THAT(ask(VideoRewardInfoRequest), Has(R"({"enable":true,"current_step":0})"));
        expectEveryAnswer(R"({"where":"lobby"})");
        // Adding the largest int on top of whatever experience was read must raise the level and
        // not wrap round.
        SvrLevel::addLevelExp(std::numeric_limits<int>::max());
        EXPECT_GT(SvrLevel::getLevel(), 1);
        // Being able to join a table at a bet of 1,000 is the test's measure of a playable game.
        EXPECT_THAT(ask(JoinRequest, R"({"city_id":1,"table_id":1,"bet":1000})"), Has(R"({"result":1})"));
    }
}

TEST_F(Dispatch, ADestroyedServerIsSilentAndLeavesNothingInMemory) {
    // Moves several values away from their starting state first, since a reset could not be told
    // from values that never changed.
    setRemote("function_jackpot_consecutive", 5);
    restart();
    ask(MailboxRequest);
    ask(SaviorBonusRequest);
    ServerOffline::_consecutiveWin = 3;

    ServerOffline::destroyInstance();
    EXPECT_THAT(send(UserDataRequest), IsEmpty());
    EXPECT_THAT(s_betRange, IsEmpty());
    EXPECT_TRUE(SvrMailbox::_listMailbox.empty());
    // The remote value of 5 must not outlast the server, and the count is back at 2.
    EXPECT_EQ(s_jackpotRequire.consecutive, 2);
    EXPECT_EQ(ServerOffline::_consecutiveWin, 0);
    EXPECT_FALSE(ServerOffline::_getBonusGold);
    for (const RunState::Entry& entry : RunState::entries()) {
        // Covers the state registered with RunState at large. Entries of other scopes are left
        // out, as they may outlive the server.
        EXPECT_TRUE(entry.scope != RunState::Scope::Server || entry.isAtLoad()) << entry.name;
    }

    ServerOffline::getInstance();
    ask(UserDataRequest);
    // The gift taken before the destruction must not surface as earnings once a new server
    // answers.
    EXPECT_TRUE(javaSide.callsTo("logEarnMoney").empty());
}

}  // namespace
}  // namespace tresk

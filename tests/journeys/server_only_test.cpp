/*
 * Talks to the server through text commands alone and adds up the gold on its own, to compare the
 * sum with the server's. Messages go by their bare ids: send passes a request on, lets time run
 * and files what arrived in latest_, where latest and number find the newest of each id.
 * finishMatch depends on that store for the deal and the multiplier, so request 108 must have been
 * sent, with time enough for the deal, before each call.
 */
#include <fmt/format.h>

#include <map>

#include "core/json_builder.h"
#include "core/time.h"
#include "rules/card.h"
#include "tests/support/journey.h"
#include "tools/drive/commands.h"

namespace tresk {
namespace {

using namespace JsonHelper;
using testing::ElementsAre;
using Ids = std::vector<int>;

/// A client made of nothing but the commands of `tresk-drive --server-only`. It keeps its own account of the gold.
class ServerOnly : public Journey {
protected:
    // Waited after request 108, so that the deal in 102 and the three 104 after it have arrived
    // before the cards are handed in.
    static constexpr double kLongestMatch = 13;

    ServerOnly() {
        options.serverOnly = true;
        // Noon is far enough from midnight that the waits of a test never run into the next day;
        // only the clock command does that.
        options.time = static_cast<double>(GameUtils::getStartTimeOfDay(options.time) + 12 * kSecondsPerHour);
        setRemoteConfig(R"({"function_jackpot_require_money_minimum": 50000,
                            "function_suggest_update_data": "{\"version\": 2}"})");
        launch();
    }

    JsonValue run(const std::string& command) {
        const std::string answer = executeCommand(game(), command);
        EXPECT_THAT(answer, testing::Not(testing::StartsWith(R"({"error")"))) << command;
        return parseStringToJson(answer);
    }

    /// Sends a request and lets time pass. Answers the ids of what the server has sent meanwhile.
    Ids send(int request, std::string_view members = "{}", double seconds = 0.1) {
        run("send " + JsonObject(parseStringToJson(members)).add("message_id", request).toString());
        run(fmt::format("wait {}", seconds));
        const JsonValue answer = run("messages");
        Ids ids;
        for (const JsonValue& message : getArray(answer, "messages")) {
            const int id = getInt(message, "message_id", 0);
            // The request may be listed among the messages; it is left out of the answer but still
            // filed.
            if (id != request) ids.push_back(id);
            // Copied because the parsed answer is gone when send returns.
            latest_[id] = copyDocument(message);
        }
        return ids;
    }

    const JsonValue& latest(int id) { return latest_[id]; }
    // A missing member reads as -1, so it cannot pass for an expected 0.
    double number(int id, std::string_view member) { return getDouble(latest(id), member, -1); }

    // Asks the server anew each time. Reply 14 stays in latest_, where the player's name can be
    // read as well.
    double goldOnRecord() {
        send(13);
        return number(14, "money");
    }

    /// Hands the dealt cards in as a bot would, and works the winnings out from the scores in the results.
    double finishMatch(double bet) {
        const CardList dealt = toInts(getValue(latest(102), "hand_cards"));
        const JsonValue arranged = run(fmt::format("bot {}", fmt::join(dealt, " ")));
        pushes = send(106, JsonObject().add("hand_cards", getValue(arranged, "result")).toString());

        const double sweeper = number(105, "bonus_all_win_idx");
        double points = 0;
        int seat = 1;
        for (const JsonValue& bot : getArray(latest(105), "list_bot_data")) {
            const Ids scores = toInts(getValue(bot, "results"));
            // Scores are counted from the player's side. A sweep by the player, seat 0, or by this
            // bot doubles the pair, while one by another bot does not. Scores of 1, 1, -1 and a
            // factor of 2 make 2 points, or 4 with the sweep; at a bet of 500 and a multiplier of
            // 1 that is 2000.
            const int plain =
                scores.size() == 1 ? scores[0] : (scores.at(0) + scores.at(1) + scores.at(2)) * scores.at(3);
            points += sweeper == 0 || sweeper == seat ? 2 * plain : plain;
            ++seat;
        }
        return points * bet * number(25, "bonus_multi");
    }

    // Ids of what the server sent after the last hand was handed in.
    Ids pushes;

private:
    std::map<int, JsonValue> latest_;
};

TEST_F(ServerOnly, AFirstDayOfRequestsIsAnsweredInOrderAndKeptUntilTheNext) {
    struct Exchange {
        int request;
        const char* members;
        Ids replies;
        // Change in gold that the request must cause, negative for a purchase.
        double earns = 0;
    };
    // The order matters: the gifts ahead of request 11 add up to 270'000, which covers its price
    // of 250'000 and leaves 20'000. Requests 5 and 7 then use the table it bought.
    const Exchange firstDay[] = {
        {30, "{}", {31}},
        {23, "{}", {24}},
        {32, "{}", {33}, 50'000},
        {28, "{}", {33, 29}, 100'000},
        {3, R"({"where":"lobby"})", {33, 4}},
        {15, R"({"name":"Hà"})", {16}},
        {17, R"({"img_path":"BotAvatar/7.png"})", {18}},
        {21, "{}", {22}, 10'000},
        {26, "{}", {27}},
        {19, "{}", {20}, 50'000},
        {42, "{}", {43}},
        {44, R"({"mailbox_type":"reward","mailbox_id":"welcome"})", {45}, 50'000},
        {46, "{}", {47}},
        {48, "{}", {49}},
        {50, "{}", {51}, 10'000},
        {52, "{}", {53}},
        {9, R"({"city_id":1})", {10}},
        {11, R"({"table_id":2})", {12}, -250'000},
        {5, R"({"city_id":1,"table_id":2})", {6}},
        {7, R"({"city_id":1,"table_id":2,"bet":100})", {8}},
        {100, "{}", {101}},
        {36, R"({"rating_open_at":1})", {37}},
        {38, R"({"rating_star":5})", {39}},
        {40, "{}", {41}},
        {54, "{}", {55}},
    };
    double gold = 0;
    for (const auto& [request, members, replies, earns] : firstDay) {
        EXPECT_EQ(send(request, members), replies) << "request " << request;
        // The expected sum is advanced inside the comparison, so it carries on through all
        // requests.
        EXPECT_EQ(goldOnRecord(), gold += earns) << "request " << request;
    }

    // A day later and after a new start, the gold, name, table and claimed gift must have lasted,
    // while the daily gift and the ladder begin anew.
    run(fmt::format("clock {}", kSecondsPerDay));
    launch();
    send(28);
    EXPECT_EQ(goldOnRecord(), gold + 100'000) << "the daily gift";
    EXPECT_EQ(getString(latest(14), "name"), "Hà");
    send(5, R"({"city_id":1,"table_id":2})");
    EXPECT_EQ(number(6, "result"), 1) << "the table is still owned";
    send(42);
    EXPECT_EQ(getArray(latest(43), "mailbox_list").size(), 1u) << "the gift is still claimed";
    send(48);
    EXPECT_EQ(number(49, "current_step"), 0) << "the ladder starts over";
}

TEST_F(ServerOnly, AnOrdinaryVisitAddsUpAndAnAbandonedMatchIsChargedAtTheNextStart) {
    constexpr double kBet = 500;
    send(28);
    double gold = goldOnRecord();
    send(7, R"({"city_id":3,"table_id":1,"bet":500})");
    EXPECT_THAT(send(108, "{}", kLongestMatch), ElementsAre(2, 2, 25, 102, 104, 104, 104));
    for (int match = 0; match < 12; ++match) {
        gold += finishMatch(kBet);
        EXPECT_THAT(pushes, ElementsAre(105));
        ASSERT_EQ(number(105, "money"), gold);
        // Each pass ends by starting the next match, so the twelfth leaves one dealt and
        // unfinished when the game is launched again. It costs three bets, 1500.
        EXPECT_THAT(send(108, "{}", kLongestMatch), ElementsAre(2, 25, 102, 104, 104, 104));
    }

    launch();
    send(30);
    EXPECT_EQ(goldOnRecord(), gold - 3 * kBet);
}

TEST_F(ServerOnly, AJackpotVisitAddsUpUntilThePlayerTakesThePot) {
    constexpr double kBet = 100;
    // Paid for every match on top of the winnings. Four seats pay it, so the pot grows by 4 * 200
    // = 800 each round.
    constexpr double kFee = 2 * kBet;
    send(28);
    double gold = goldOnRecord();
    double pot = 0;
    send(7, R"({"city_id":4,"table_id":1,"bet":100})");
    for (int round = 0;; ++round) {
        // The deals decide who wins the pot, so the number of rounds is open; the limit keeps the
        // loop from running forever.
        ASSERT_LT(round, 200) << "the pot never came to the player";
        Ids start{2, 25, 110, 109, 111, 102, 104, 104, 104};
        // The first start at a table brings one more message 2 than the later ones.
        if (round == 0) start.insert(start.begin(), 2);
        ASSERT_EQ(send(108, "{}", kLongestMatch), start);
        ASSERT_EQ(number(109, "round_jackpot"), pot += 4 * kFee);
        gold += finishMatch(kBet) - kFee;
        ASSERT_EQ(number(105, "money"), gold);

        // By now 109 has been sent a second time, after the results, and tells of the round just
        // played. Two rounds in a row claim the pot: the player's claim ends the loop with the pot
        // still to be added, a bot's empties it.
        const bool claimed = number(109, "consecutive") == 2;
        ASSERT_EQ(pushes, claimed ? (Ids{105, 109, 112}) : (Ids{105, 109}));
        if (claimed && number(109, "win_slot_index") == 0) break;
        if (claimed) pot = 0;
    }
    EXPECT_THAT(send(100), ElementsAre(101));

    launch();
    send(30);
    // The results in 105 did not include the pot, so it is added only here.
    EXPECT_EQ(goldOnRecord(), gold + pot);
}

}  // namespace
}  // namespace tresk

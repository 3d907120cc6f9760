/*
 * Plays rounds at the jackpot table, where every seat pays a fee into a common pot before the deal
 * and enough wins in a row take the pot. Time is moved by hand and the pushed messages are checked
 * by id and content, so the order of multiplier, fees, deal, results and claim is part of what is
 * tested. The pot grows from round to round until it is claimed, so gold balances only when the
 * pot is counted with the seats.
 */
#include "server/services/svr_jackpot.h"
#include "server/services/svr_level.h"
#include "tests/server/match/match_test.h"

namespace tresk {
namespace {

using JsonHelper::getArray;
using testing::ElementsAre;
using testing::IsEmpty;

class JackpotRounds : public MatchTest {
protected:
    static constexpr double kFee = 500;

    static void joinJackpot(double fee = kFee) {
        join({.cityId = 4, .bet = kBet, .botCount = 3, .isJackpot = true, .jackpotFee = fee});
    }

    // Adds the total behind the current level to the progress within it, so that a level gained in
    // between does not make the sum drop.
    static int experience() { return SvrLevel::getLevelExp(SvrLevel::getLevel()).total + SvrLevel::getLevelExp(); }
    double pot() { return JsonHelper::getDouble(last(MessageID::JackpotState), "round_jackpot", -1); }
};

TEST_F(JackpotRounds, FeesAreCollectedBetweenTheMultiplierAndTheDeal) {
    joinJackpot();
    MessageSender::requestStartGame();
    wait(0.9f);
    EXPECT_THAT(takeIds(), ElementsAre(2, 2, 25));
    wait(0.2f);
    EXPECT_THAT(takeIds(), ElementsAre(110, 109, 111));
    EXPECT_THAT(lastText(MessageID::JackpotFees),
                testing::StartsWith(R"({"players":[{"slot_index":0,"money":49999500.0},)"));
    EXPECT_EQ(lastText(MessageID::JackpotState),
              R"({"message_id":109,"round_jackpot":2000.0,"round_index":1,"win_slot_index":-1,"consecutive":0,)"
              R"("consecutive_found":false,"reset_jackpot":false})");
    // The fees went out about one second after the start; the cards follow between 5.4 and 5.6
    // seconds.
    wait(4.3f);
    EXPECT_THAT(takeIds(), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(takeIds(), ElementsAre(102));
}

TEST_F(JackpotRounds, TwoWinsInARowTakeThePotAndANewSeriesBegins) {
    joinJackpot();
    playWith(kDragon);
    EXPECT_EQ(count(MessageID::JackpotClaimed), 0);
    deal();
    takeIds();
    const JsonValue& results = finishWith(kDragon);
    EXPECT_THAT(takeIds(), ElementsAre(104, 104, 104, 105, 109, 112));
    EXPECT_EQ(lastText(MessageID::JackpotState),
              R"({"message_id":109,"round_jackpot":4000.0,"round_index":2,"win_slot_index":0,"consecutive":2,)"
              R"("consecutive_found":true,"reset_jackpot":false})");

    const JsonValue& winner = getArray(last(MessageID::JackpotClaimed), "players")[0];
    // Two rounds of four fees, 8 x 500 = 4000, come on top of the match result.
    EXPECT_EQ(gold(), moneyOf(results) + 8 * kFee);
    EXPECT_EQ(moneyOf(winner), gold());
    EXPECT_EQ(intOf(winner, "level_exp"), SvrLevel::getLevelExp());
    // 15 for each of the two wins and 10 for the pot.
    EXPECT_EQ(experience(), 15 + 15 + 10);
    EXPECT_EQ(ServerOffline::_winJackpotRound, 2);

    deal();
    EXPECT_EQ(pot(), 4 * kFee);
    EXPECT_EQ(intOf(last(MessageID::JackpotState), "round_index"), 1);
    EXPECT_EQ(intOf(last(MessageID::JackpotState), "win_slot_index"), -1);
    EXPECT_EQ(ServerOffline::_winJackpotRound, 0);
}

TEST_F(JackpotRounds, NoGoldIsMadeOrLostOverAVisit) {
    joinJackpot(5000);
    std::optional<double> total;
    for (int round = 0; round < 60; ++round) {
        const CardList hand = deal();
        const double onTheTable = totalMoney(last(MessageID::JackpotFees), "players") + pot();
        // Taken right after the fees moved into the pot; the first round has nothing to compare
        // with and sets the total. Results and claims in between may shift gold but not change the
        // sum.
        ASSERT_EQ(onTheTable, total.value_or(onTheTable)) << "round " << round;
        total = onTheTable;
        finishWith(hand);
    }
    EXPECT_GT(count(MessageID::JackpotClaimed), 5);
}

TEST_F(JackpotRounds, ABotThatCannotPayTheFeeIsReplaced) {
    joinJackpot(1);
    playWith(kDragon);
    deal();
    EXPECT_EQ(getArray(last(MessageID::BotsSeated), "list_bot").size(), 3u);
}

TEST_F(JackpotRounds, APlayerShortOfTheFeeIsToldAndMayStay) {
    flyTo(4);
    const double fee = SvrJackpot::getJackpotRequire()->jackpotFee;
    setGold(fee - 1);
    MessageSender::requestStartGame();
    // Longer than a normal deal takes, so a round that started anyway would show.
    wait(10);
    EXPECT_THAT(takeIds(), ElementsAre(113));
    EXPECT_EQ(lastText(MessageID::JackpotShortOfGold),
              fmt::format(R"({{"message_id":113,"result":-2,"require":{:.1f}}})", fee));

    setGold(fee);
    deal();
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(pot(), 4 * fee);
}

TEST_F(JackpotRounds, ARequiredStreakBelowOneCountsAsOne) {
    for (const int required : {0, -3}) {
        javaSide.answers["function_jackpot_consecutive"] = required;
        restartGame();
        startServer();
        joinJackpot();
        for (int round = 0; round < 2; ++round) {
            // The count runs on from round to round, so only its growth tells about this one.
            const int claims = count(MessageID::JackpotClaimed);
            playWith(kDragon);
            EXPECT_EQ(count(MessageID::JackpotClaimed), claims + 1);
            // Each win ends the series, so the pot never holds more than one round's fees, 4 x
            // 500.
            EXPECT_EQ(pot(), 4 * kFee);
        }
    }
}

}  // namespace
}  // namespace tresk

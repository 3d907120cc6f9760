/*
 * Checks what SlotManager keeps about the seats and what takeMatchResults() makes of a match's
 * JSON push. The two are tied: a bot's money in the push is set against its seat's record, which
 * then takes the new amount, so a test of money seats the bot first. In the results, entry 0 is
 * the player and the bots follow in the push's order.
 */
#include <gmock/gmock.h>

#include "table_view/result_info.h"
#include "table_view/slot_manager.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;

class ResultRecords : public GameTest {
protected:
    static SlotInfo* seat(int index, double money, bool ready = true) {
        SlotInfo slot;
        slot.setSlotIdx(index);
        slot.setMoney(money);
        slot.setReady(ready);
        return SlotManager::getInstance().addSlot(slot);
    }

    static std::vector<TRResultInfo> take(const std::string& push, double bet = 1000) {
        return takeMatchResults(JsonHelper::parseStringToJson(push), bet);
    }

    SlotManager& slots = SlotManager::getInstance();
};

TEST_F(ResultRecords, SeatsKeepTheirPlaceInTheListAndAtTheTable) {
    for (const int index : {0, 1, 2}) seat(index, 100);
    seat(3, 100, false);
    // Seating seat 1 again replaces its record: the ready list still names it once, in its old
    // place.
    seat(1, 555);

    EXPECT_THAT(slots.getListReadySlotIdx(), ElementsAre(0, 1, 2));
    EXPECT_THAT(slots.getListReadySlotOrderIdx(), ElementsAre(0, 2, 1));
    // A list passed in is not narrowed to ready seats: seat 3 comes through, 7 is dropped, and
    // seat 1 becomes place 2.
    EXPECT_THAT(slots.getListReadySlotOrderIdx({3, 7, 1}), ElementsAre(3, 2));
    EXPECT_EQ(slots.getSlotInfoByOrderIdx(2)->getMoney(), 555);
    EXPECT_EQ(SlotManager::getSlotOrderIdx(4), 0);
    EXPECT_EQ(SlotManager::getSlotOrderIdx(-1), 0);
}

TEST_F(ResultRecords, ASeatRecordLivesAsLongAsSomebodyShowsIt) {
    const RefPtr<SlotInfo> shown = seat(1, 100);
    // This replaces the first record, which only shown now keeps alive; the manager alone holds
    // the new one, so clearAllSlot() ends it.
    const WeakPtr<SlotInfo> unseen = seat(1, 200);
    slots.clearAllSlot();

    EXPECT_EQ(shown->getMoney(), 100);
    EXPECT_FALSE(unseen);
    EXPECT_EQ(slots.getSlotInfo(1), nullptr);
}

TEST_F(ResultRecords, ABotShowsThePlayersScoresFromItsOwnSide) {
    // Of four entries the last is a multiplier: 1 + 1 + 1 = 3, times 2 = 6. In [12,2] it leaves
    // the total at 12, and three entries score 0. The sums keep the player's sign, while the rows
    // are negated.
    const struct {
        std::string results;
        int score;
        int total;
        std::vector<int> rows;
        ResultType type;
    } cases[] = {
        {"[1,1,1,2]", 3, 6, {-1, -1, -1}, ResultType::LostAllRows},
        {"[-1,-2,-1,2]", -4, -8, {1, 2, 1}, ResultType::WonAllRows},
        {"[2,1,0,2]", 3, 6, {-2, -1, 0}, ResultType::None},
        {"[-6]", -6, -6, {6}, ResultType::None},
        {"[12,2]", 12, 12, {-12}, ResultType::None},
        {"[1,1,2]", 0, 0, {-1, -1}, ResultType::None},
        {"null", 0, 0, {}, ResultType::None},
    };
    for (const auto& [results, score, total, rows, type] : cases) {
        SCOPED_TRACE(results);
        const TRResultInfo bot = take(R"({"list_bot_data": [{"results": )" + results + "}]}").at(1);
        EXPECT_EQ(bot.score, score);
        EXPECT_EQ(bot.totalScore, total);
        EXPECT_EQ(bot.rowScores, rows);
        EXPECT_EQ(bot.resultType(), type);
    }
}

TEST_F(ResultRecords, APushGivesThePlayersRowsTheSweepAndTheBotsGold) {
    seat(1, 10'000);
    const auto results = take(R"({"hand_player": [[0,1,2,3,4,5,6,7,8,9,10,11,12], [7,3,1]],
        "bonus_all_win": 2.0, "bonus_all_win_idx": 2, "list_bot_data": [
            {"money": 7500, "results": [1,1,-1,1], "special": -1},
            {"money": 9000, "results": [-1,-1,-1,2], "special": -1}]})");

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].cards.size(), 13u);
    EXPECT_THAT(results[0].rowHands, ElementsAre(CardHand::FourOfAKind, CardHand::ThreeOfAKind, CardHand::OnePair));
    // The bots' totals are (1 + 1 - 1) x 1 = 1 and -3 x 2 = -6.
    EXPECT_EQ(getMatchTotal(results), -5);
    EXPECT_EQ(results[1].bonusAllWin, 1);
    EXPECT_EQ(results[2].bonusAllWin, 2);

    EXPECT_EQ(results[1].moneyChange, -2500);
    // A loss of 2500 is two and a half bets of 1000; the half is dropped.
    EXPECT_EQ(results[1].betUnits, -2);
    EXPECT_EQ(slots.getSlotInfo(1)->getMoney(), 7500);
    EXPECT_EQ(results[2].moneyChange, 0) << "nobody sits there";
}

}  // namespace
}  // namespace tresk

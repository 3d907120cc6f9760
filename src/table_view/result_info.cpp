#include "table_view/result_info.h"

#include <algorithm>
#include <numeric>

#include "core/numbers.h"
#include "rules/game_rule_helper.h"
#include "server/match/match_outcome.h"
#include "table_view/slot_manager.h"

namespace tresk {
namespace {

using namespace JsonHelper;

std::vector<CardHand> toCategories(const JsonValue& array) {
    std::vector<CardHand> categories;
    for (const int value : toInts(array)) categories.push_back(GameRuleHelper::convertToCardHand(value));
    return categories;
}

/// "hand_player" holds two arrays: the cards and their categories.
TRResultInfo readPlayer(const JsonValue& push) {
    TRResultInfo record{.seatIndex = kPlayerSeat, .orderIdx = kMainPosition, .rowScores = {0, 0, 0}, .isMain = true};
    if (const auto hand = getArray(push, "hand_player"); hand.size() >= 2) {
        record.cards = toInts(hand[0]);
        record.rowHands = toCategories(hand[1]);
    }
    return record;
}

/// The list is from the player's side: three rows and their multiplier, or one number for the whole hand.
void readScores(std::vector<int> scores, TRResultInfo& record) {
    if (scores.empty()) return;
    record.multiplier = scores.back();
    if (scores.size() > 1) scores.pop_back();
    for (const int points : scores) record.rowScores.push_back(saturate(-static_cast<double>(points)));

    if (record.hasRowScores() || scores.size() == 1) {
        record.score = std::accumulate(scores.begin(), scores.end(), 0, saturatingAdd);
        record.totalScore = saturate(record.score * (record.hasRowScores() ? record.multiplier : 1.0));
    }
}

TRResultInfo takeBot(const JsonValue& bot, int seat, double bet) {
    TRResultInfo record{.seatIndex = seat,
                        .orderIdx = SlotManager::getSlotOrderIdx(seat),
                        .rowHands = toCategories(getValue(bot, "list_combine")),
                        .cards = toInts(getValue(bot, "hand_cards")),
                        .special = GameRuleHelper::convertToCardHand(getInt(bot, "special", 0))};
    readScores(toInts(getValue(bot, "results")), record);

    if (SlotInfo* slot = SlotManager::getInstance().getSlotInfo(seat)) {
        const double money = getDouble(bot, "money", 0);
        record.moneyChange = money - slot->getMoney();
        record.betUnits = bet > 0 ? saturate(record.moneyChange / bet) : 0;
        slot->setMoney(money);
    }
    return record;
}

}  // namespace

int TRResultInfo::sumOfRowScores() const {
    return std::accumulate(rowScores.begin(), rowScores.end(), 0, saturatingAdd);
}

ResultType TRResultInfo::resultType() const {
    if (!hasRowScores()) return ResultType::None;
    if (std::ranges::max(rowScores) < 0) return ResultType::LostAllRows;
    return std::ranges::min(rowScores) > 0 ? ResultType::WonAllRows : ResultType::None;
}

std::vector<TRResultInfo> takeMatchResults(const JsonValue& push, double bet) {
    std::vector results{readPlayer(push)};
    for (const JsonValue& bot : getArray(push, "list_bot_data")) {
        results.push_back(takeBot(bot, static_cast<int>(results.size()), bet));
    }

    const int sweeper = getInt(push, "bonus_all_win_idx", kNoSeat);
    if (sweeper >= 0 && sweeper < std::ssize(results)) {
        results[sweeper].bonusAllWin = static_cast<float>(getDouble(push, "bonus_all_win", -1));
    }
    return results;
}

int getMatchTotal(const std::vector<TRResultInfo>& results) {
    int total = 0;
    for (const TRResultInfo& record : results) total = saturatingAdd(total, record.totalScore);
    return total;
}

std::vector<TRJackpotInfo> readJackpotWinners(const JsonValue& push) {
    std::vector<TRJackpotInfo> winners;
    for (const JsonValue& player : getArray(push, "players")) {
        const int seat = getInt(player, "slot_index", kNoSeat);
        winners.push_back({.slotIndex = seat,
                           .orderIdx = SlotManager::getSlotOrderIdx(seat),
                           .money = getDouble(player, "money", 0),
                           .level = getInt(player, "level", 0),
                           .levelExp = getInt(player, "level_exp", 0),
                           .nextExp = getInt(player, "next_exp", 0)});
    }
    return winners;
}

}  // namespace tresk

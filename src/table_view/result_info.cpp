#include "table_view/result_info.h"

#include <algorithm>
#include <numeric>

#include "core/numbers.h"
#include "core/protocol.h"
#include "rules/game_rule_helper.h"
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

// A bot's "results" are from the player's side: three rows and their multiplier, or one number for the whole hand.

/// The points before and after the multiplier; none for a list of neither form.
std::pair<int, int> getScoreAndTotalScore(const std::vector<int>& results) {
    if (results.size() == 1 || results.size() == 2) return {results.front(), results.front()};
    if (results.size() != kRowCount + 1) return {};
    const int score = std::accumulate(results.begin(), results.end() - 1, 0, saturatingAdd);
    return {score, saturate(static_cast<double>(score) * results.back())};
}

/// The same points from the bot's side.
std::vector<int> getRowScore(std::vector<int> results) {
    if (results.size() > 1) results.pop_back();
    for (int& points : results) points = saturate(-static_cast<double>(points));
    return results;
}

TRResultInfo takeBot(const JsonValue& bot, int seat, double bet) {
    const std::vector<int> results = toInts(getValue(bot, "results"));
    const auto [score, totalScore] = getScoreAndTotalScore(results);
    TRResultInfo record{.seatIndex = seat,
                        .orderIdx = SlotManager::getSlotOrderIdx(seat),
                        .score = score,
                        .totalScore = totalScore,
                        .rowScores = getRowScore(results),
                        .rowHands = toCategories(getValue(bot, "list_combine")),
                        .cards = toInts(getValue(bot, "hand_cards")),
                        .multiplier = results.empty() ? 1 : results.back(),
                        .special = GameRuleHelper::convertToCardHand(getInt(bot, "special", 0))};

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

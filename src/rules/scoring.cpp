/*
 * Turns an arranged hand into classified rows and scores two such hands against each other. A foul
 * is settled first, then rows are compared in pairs, or a whole-hand special is paid; the
 * resulting list is then reduced to points and gold. The length of that list carries its meaning:
 * rows with a multiplier at the end, a single number that stands as it is, or nothing at all,
 * which is worth 0.
 */
#include "rules/scoring.h"

#include <algorithm>
#include <numeric>

#include "core/money.h"
#include "rules/game_rule_helper.h"

namespace tresk::SvrHelper {
namespace {

constexpr int kFoulPenalty = 6;
constexpr int kSweepMultiplier = 2;

bool isSpecial(const HandCombines& hand) {
    return hand.size() == 1;
}

int specialScore(const HandCombines& hand) {
    // A combination holds its category first and its cards after it, so the double front reads the
    // special's category.
    return hand.front().empty() ? 0 : GameRuleHelper::getSpecialCombineScore(hand.front().front());
}

/// Whether a row may stand above a later one: by category, then the ranks over the shorter row, and with all of them
/// equal by the suit of the leading cards alone.
bool isInOrder(const Combination& earlier, const Combination& later) {
    // With no card behind the category there is nothing to compare, so such a row never causes a
    // foul.
    if (earlier.size() < 2 || later.size() < 2) return true;
    if (earlier.front() != later.front()) return earlier.front() > later.front();
    const std::size_t length = std::min(earlier.size(), later.size());
    for (std::size_t i = 1; i < length; ++i) {
        const int earlierRank = SvrCard::convertRank(earlier[i]);
        const int laterRank = SvrCard::convertRank(later[i]);
        if (earlierRank != laterRank) return earlierRank > laterRank;
    }
    return SvrCard::convertSuit(earlier[1]) >= SvrCard::convertSuit(later[1]);
}

ScoreList compareRows(const HandCombines& a, const HandCombines& b) {
    ScoreList scores(a.size());
    for (int row = 0; row < std::ssize(a); ++row) scores[row] = compareCombine(a[row], b[row], row);
    // Two whole-hand specials get no multiplier. A tied row does not count as lost: 3, 0, 1 is
    // doubled to 8 points, while 3, -1, 1 stays at 3.
    if (a.size() == kRowCount) {
        const auto lost = std::ranges::count_if(scores, [](int score) { return score < 0; });
        scores.push_back(lost == 0 || lost == kRowCount ? kSweepMultiplier : 1);
    }
    return scores;
}

}  // namespace

HandCombines getHandCombines(const CardList& arrangedHand) {
    if (Combination special = GameRuleHelper::getSpecialTreskCombination(arrangedHand); !special.empty()) {
        return {std::move(special)};
    }
    HandCombines rows;
    for (auto begin = arrangedHand.begin(); begin != arrangedHand.end();) {
        // The bounded step lets the last row take what is left: 13 cards in fives give 5, 5 and 3.
        const auto end = std::ranges::next(begin, kLongRowSize, arrangedHand.end());
        rows.push_back(GameRuleHelper::getHighestCombination({begin, end}));
        begin = end;
    }
    return rows;
}

int compareCombine(const Combination& a, const Combination& b, int row) {
    if (a.size() != b.size()) return 0;
    // The helper tells whether its second argument beats its first, so a tie is what neither order
    // confirms.
    if (GameRuleHelper::compareCombine(b, a)) return GameRuleHelper::getCombineScore(a.front(), row);
    if (GameRuleHelper::compareCombine(a, b)) return -GameRuleHelper::getCombineScore(b.front(), row);
    return 0;
}

bool isLegalHand(const HandCombines& hand) {
    for (auto earlier = hand.begin(); earlier != hand.end(); ++earlier) {
        const auto inOrder = [&](const Combination& later) { return isInOrder(*earlier, later); };
        // Checking neighbours alone would not do: a row too short to compare would hide a foul
        // between the rows around it.
        if (!std::all_of(earlier + 1, hand.end(), inOrder)) return false;
    }
    return true;
}

ScoreList compareHandCombineCards(const HandCombines& a, const HandCombines& b) {
    const bool legalA = isLegalHand(a);
    const bool legalB = isLegalHand(b);
    // The bools subtract as integers: 6 if only `a` is legal, -6 if only `b` is, 0 for two fouls.
    if (!legalA || !legalB) return {(legalA - legalB) * kFoulPenalty};
    if (a.size() == b.size()) return compareRows(a, b);
    if (isSpecial(a)) return {specialScore(a)};
    if (isSpecial(b)) return {-specialScore(b)};
    return {};
}

int getPoints(const ScoreList& scores) {
    if (scores.empty()) return 0;
    if (scores.size() == 1) return scores.front();
    return std::accumulate(scores.begin(), scores.end() - 1, 0) * scores.back();
}

double calculateMoneyForPlayer(double bet, const ScoreList& scores) {
    return std::min(getPoints(scores) * bet, kMaxMoney);
}

bool isTotalWin(const ScoreList& scores) {
    // Tied or wholly lost rows are doubled too, so the multiplier alone does not prove a win.
    return scores.size() == kRowCount + 1 && scores.back() != 1 &&
           std::ranges::all_of(scores, [](int score) { return score > 0; });
}

std::pair<CardList, std::vector<int>> seperateCardAndCombine(const HandCombines& hand) {
    CardList cards;
    std::vector<int> categories;
    for (const Combination& combination : hand) {
        if (combination.empty()) continue;
        categories.push_back(combination.front());
        cards.insert(cards.end(), combination.begin() + 1, combination.end());
    }
    return {std::move(cards), std::move(categories)};
}

}  // namespace tresk::SvrHelper

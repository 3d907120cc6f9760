#pragma once

#include <utility>
#include <vector>

#include "rules/card.h"

namespace tresk {

/// An arranged hand as it is scored: its three rows, or one whole-hand special.
using HandCombines = std::vector<Combination>;

/// What one hand scores against another: the three rows and their multiplier, or one number for a foul or a special.
using ScoreList = std::vector<int>;

/// Scoring hand against hand.
namespace SvrHelper {

HandCombines getHandCombines(const CardList& arrangedHand);

/// A score, not a yes or no: the points that `a` wins against `b` in the row `row` (0 to 2). The stronger side's
/// category gives the row score, plus when that is `a` and minus when it is `b`; equal classifications, and two of
/// different lengths, score 0. Two whole-hand specials score by their categories alone, whatever the row.
int compareCombine(const Combination& a, const Combination& b, int row);

/// False for a foul hand, one with a row that beats an earlier row.
bool isLegalHand(const HandCombines& hand);

ScoreList compareHandCombineCards(const HandCombines& a, const HandCombines& b);

int getPoints(const ScoreList& scores);

/// The points times the bet. A win is capped at the gold ceiling; a loss is not.
double calculateMoneyForPlayer(double bet, const ScoreList& scores);

/// Whether all three rows were won.
bool isTotalWin(const ScoreList& scores);

/// All the cards of the combinations, and all their categories.
std::pair<CardList, std::vector<int>> seperateCardAndCombine(const HandCombines& hand);

}  // namespace SvrHelper
}  // namespace tresk

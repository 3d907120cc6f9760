#pragma once

#include <string>

#include "rules/card.h"

/// The rules of the game as the screens and the server ask them: pure functions over lists of card ids.
namespace tresk::GameRuleHelper {

/// The answers of `compareCardHand`.
inline constexpr int kNotComparable = -1;
inline constexpr int kSecondStronger = 1;
inline constexpr int kFirstStronger = 2;

constexpr CardHand convertToCardHand(int value) {
    return static_cast<CardHand>(value);
}

/// How many leading cards of a classification form the category; the others are kickers. 0 unless it is a row's.
int getSizeOfCardHand(CardHand category);

/// The name of a row category in the current language; empty for any other value.
std::string getCardHandAsString(CardHand category);

/// Ascending by rank, then suit.
CardList sortCards(CardList cards);

/// Ascending by suit, then rank.
CardList sortCardsBySuit(CardList cards);

/// The strongest category in the cards, followed by up to five cards in the order that decides ties.
Combination getHighestCombination(const CardList& cards);
CardHand getCardHand(const CardList& cards);

/// The whole-hand special of 13 cards, followed by the cards in the rows that show it; empty when there is none.
Combination getSpecialTreskCombination(const CardList& hand);

/// The greedy arrangement: the strongest row of the cards, then the strongest of the rest, and so on.
CardList simpleCardOnHand(const CardList& cards);

/// A yes or no, not a score: 1 when the classification `b` is strictly stronger than `a`; 0 when `a` is stronger, when
/// both are equal and when either is empty. The category decides, then every rank in turn over the shorter of the two,
/// then every suit. SvrHelper::compareCombine scores a row with it.
int compareCombine(const Combination& a, const Combination& b);

/// `kFirstStronger` (also for equals), `kSecondStronger`, or `kNotComparable` when either is empty.
int compareCardHand(const Combination& a, const Combination& b);

/// The points for winning a row (0 to 2) with a category.
int getCombineScore(int category, int row);

/// The points of a whole-hand special; 0 for any other category.
int getSpecialCombineScore(int category);

}  // namespace tresk::GameRuleHelper

#pragma once

#include "rules/card_group.h"

/// The searches behind `getHighestCombination`, on bit masks. Each gives an empty group when it finds nothing.
namespace tresk::GameRuleHelper {

/// The strongest category in the cards, with the cards that form it and kickers up to a row of five.
RankedCards classify(CardSet cards);

/// The strongest `length` cards of one suit, highest first.
CardGroup getHighestPossibleFlush(CardSet cards, int length);

/// The highest run of `length` ranks, top card first.
CardGroup getHighestPossibleStraight(CardSet cards, int length);

/// The lowest run of `length` ranks, bottom card first.
CardGroup getLowestPossibleStraight(CardSet cards, int length);

/// The run from `topRank` down, with the highest card of each rank. Every one of its ranks must be held.
CardGroup getStraightFrom(CardSet cards, int topRank, int length);

/// The rank so many steps below another; the ace comes below the two.
constexpr int rankBelow(int rank, int steps) {
    return rank >= steps ? rank - steps : rank - steps + kRankCount;
}

/// The cards of a suit that top a straight flush, the royal one included.
constexpr CardSet straightFlushTops(CardSet cards, int suit) {
    return (cards & CardSet::ofSuit(suit)).straightTops(kLongRowSize);
}

inline constexpr CardSet kAces = CardSet::ofRank(kAceRank);
inline constexpr std::array<int, kSuitCount> kSuitsDescending{3, 2, 1, 0};

}  // namespace tresk::GameRuleHelper

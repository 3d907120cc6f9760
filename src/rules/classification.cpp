/*
 * Finds the strongest category that a set of cards can form and lays out the row that shows it.
 * classify tries the categories from the strongest down and returns the first that fits, so a
 * later search can rely on what the earlier tests ruled out. Straights take their top card from
 * straightTops and collect the ranks below it through getStraightFrom, while cards of equal rank
 * come from heldExactly and are filled up with kickers.
 */
#include "rules/classification.h"

namespace tresk::GameRuleHelper {
namespace {

using SvrCard::convertRank;

/// Asks every suit without stopping, which is quicker than a branch that rarely goes the other way.
bool holdsFlush(CardSet cards) {
    bool found = false;
    for (int suit = 0; suit < kSuitCount; ++suit) found |= cards.countOfSuit(suit) >= kLongRowSize;
    return found;
}

/// The higher suit wins over the higher straight.
CardGroup straightFlushToppedBy(CardSet cards, CardSet wantedTops) {
    for (const int suit : kSuitsDescending) {
        const CardSet tops = straightFlushTops(cards, suit) & wantedTops;
        if (tops.empty()) continue;
        // Only this suit's cards are passed on, because getStraightFrom takes the highest card of
        // each rank and could otherwise mix suits.
        return getStraightFrom(cards & CardSet::ofSuit(suit), convertRank(tops.highest()), kLongRowSize);
    }
    return {};
}

CardGroup getHighestPossibleRoyalStraightFlush(CardSet cards) {
    return straightFlushToppedBy(cards, kAces);
}

// Taking the aces out of the wanted tops keeps the five-high run, whose top is the five and whose
// ace plays below the two.
CardGroup getHighestPossibleStraightFlush(CardSet cards) {
    return straightFlushToppedBy(cards, cards - kAces);
}

/// The `size` highest of the matching cards, then the highest others as kickers. Inlined into every search that
/// asks for it: as a call it takes a sixth of the time of a classification.
[[gnu::always_inline]] inline CardGroup withKickers(CardSet matching, int size, CardSet cards) {
    CardGroup row;
    // Cards come from the highest rank down, so K K 9 9 4 4 A with a size of 4 gives K K 9 9, and
    // the ace then beats the fours as kicker.
    for (; size > 0; --size, ++matching) row.append(matching.highest());
    for (CardSet rest = cards - row.set(); !rest.empty() && row.size() < kLongRowSize; ++rest) {
        row.append(rest.highest());
    }
    return row;
}

// Each of these is asked only when the cards hold its category.

CardGroup getHighestPossibleFourOfAKind(CardSet cards) {
    return withKickers(cards.heldExactly(4), 4, cards);
}

CardGroup getHighestPossibleFullHouse(CardSet cards) {
    // A second three of a kind can supply the pair: K K K Q Q Q 2 2 gives the kings and two
    // queens.
    const CardSet three = cards.heldExactly(3).highest(3);
    return CardGroup(three).append((cards - three).heldAtLeast(2).highest(2));
}

CardGroup getHighestPossibleThreeOfAKind(CardSet cards) {
    return withKickers(cards.heldExactly(3), 3, cards);
}

CardGroup getHighestPossibleTwoPairs(CardSet cards) {
    return withKickers(cards.heldExactly(2), 4, cards);
}

CardGroup getHighestPossibleOnePair(CardSet cards) {
    return withKickers(cards.heldExactly(2), 2, cards);
}

CardGroup getHighestPossibleHighCard(CardSet cards) {
    return withKickers(cards, 1, cards);
}

}  // namespace

RankedCards classify(CardSet cards) {
    using enum CardHand;
    if (cards.empty()) return {};

    const bool flush = holdsFlush(cards);
    // A straight flush needs five cards of one suit, so without a flush both searches can be
    // skipped.
    if (flush) {
        if (const CardGroup found = getHighestPossibleRoyalStraightFlush(cards)) return {RoyalStraightFlush, found};
        if (const CardGroup found = getHighestPossibleStraightFlush(cards)) return {StraightFlush, found};
    }
    const auto flushOrStraight = [&]() -> RankedCards {
        if (flush) return {Flush, getHighestPossibleFlush(cards, kLongRowSize)};
        if (const CardGroup found = getHighestPossibleStraight(cards, kLongRowSize)) return {Straight, found};
        return {};
    };
    // Half of all rows of five hold no rank twice, and so nothing that pairs make.
    if (cards.heldAtLeast(2).empty()) {
        const RankedCards found = flushOrStraight();
        return found.cards ? found : RankedCards{HighCard, getHighestPossibleHighCard(cards)};
    }

    const CardSet threes = cards.heldExactly(3);
    const CardSet pairs = cards.heldExactly(2);
    // A large set can pass several of these tests at once, so their order must follow the strength
    // of the categories.
    if (!cards.heldExactly(4).empty()) return {FourOfAKind, getHighestPossibleFourOfAKind(cards)};
    if (!threes.empty() && (threes | pairs) != threes.highest(3))
        return {FullHouse, getHighestPossibleFullHouse(cards)};
    if (const RankedCards found = flushOrStraight(); found.cards) return found;
    if (!threes.empty()) return {ThreeOfAKind, getHighestPossibleThreeOfAKind(cards)};
    // A single pair equals its own two highest cards, so a difference means that there are at
    // least two pairs.
    if (pairs != pairs.highest(2)) return {TwoPairs, getHighestPossibleTwoPairs(cards)};
    if (!pairs.empty()) return {OnePair, getHighestPossibleOnePair(cards)};
    return {HighCard, getHighestPossibleHighCard(cards)};
}

CardGroup getHighestPossibleFlush(CardSet cards, int length) {
    CardGroup best;
    for (const int suit : kSuitsDescending) {
        if (cards.countOfSuit(suit) < length) continue;
        const CardGroup flush((cards & CardSet::ofSuit(suit)).highest(length));
        // Ranks decide before suits: spades A K 4 3 2 replace hearts A Q J 9 7 at the second card.
        if (!best || std::is_gt(compareCards(flush, best))) best = flush;
    }
    return best;
}

CardGroup getHighestPossibleStraight(CardSet cards, int length) {
    const CardSet tops = cards.straightTops(length);
    return tops.empty() ? CardGroup() : getStraightFrom(cards, convertRank(tops.highest()), length);
}

CardGroup getLowestPossibleStraight(CardSet cards, int length) {
    const CardSet tops = cards.straightTops(length);
    return tops.empty() ? CardGroup() : getStraightFrom(cards, convertRank(tops.lowest()), length).reversed();
}

CardGroup getStraightFrom(CardSet cards, int topRank, int length) {
    CardGroup straight;
    for (int step = 0; step < length; ++step) {
        // For a five-high straight the top rank is 3 and the steps visit ranks 3, 2, 1, 0 and 12,
        // the ace. A rank that is not held would leave highest() an empty set, so the top must
        // come from straightTops for the same cards and length.
        straight.append((cards & CardSet::ofRank(rankBelow(topRank, step))).highest());
    }
    return straight;
}

}  // namespace tresk::GameRuleHelper

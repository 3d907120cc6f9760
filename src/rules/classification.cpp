#include "rules/classification.h"

namespace tresk::GameRuleHelper {
namespace {

using SvrCard::convertRank;

constexpr CardSet kAces = CardSet::ofRank(kAceRank);

bool holdsFlush(CardSet cards) {
    return std::ranges::any_of(kSuitsDescending, [cards](int suit) { return cards.countOfSuit(suit) >= kLongRowSize; });
}

/// The higher suit wins over the higher straight.
CardGroup straightFlushToppedBy(CardSet cards, CardSet wantedTops) {
    for (const int suit : kSuitsDescending) {
        const CardSet tops = straightFlushTops(cards, suit) & wantedTops;
        if (tops.empty()) continue;
        return getStraightFrom(cards & CardSet::ofSuit(suit), convertRank(tops.highest()), kLongRowSize);
    }
    return {};
}

CardGroup getHighestPossibleRoyalStraightFlush(CardSet cards) {
    return straightFlushToppedBy(cards, kAces);
}

CardGroup getHighestPossibleStraightFlush(CardSet cards) {
    return straightFlushToppedBy(cards, cards - kAces);
}

CardGroup getHighestPossibleFullHouse(CardSet cards) {
    const CardSet three = cards.heldExactly(3).highest(3);
    const CardSet pair = (cards - three).heldAtLeast(2).highest(2);
    return pair.empty() ? CardGroup() : CardGroup(three).append(pair);
}

/// The `size` highest of the matching cards, then the highest others as kickers.
RankedCards withKickers(CardHand category, CardSet matching, int size, CardSet cards) {
    RankedCards row{category};
    for (; size > 0; --size, ++matching) row.cards.append(matching.highest());
    for (CardSet rest = cards - row.cards.set(); !rest.empty() && row.cards.size() < kLongRowSize; ++rest) {
        row.cards.append(rest.highest());
    }
    return row;
}

}  // namespace

RankedCards classify(CardSet cards) {
    using enum CardHand;
    if (cards.empty()) return {};

    const bool flush = holdsFlush(cards);
    const CardSet fours = cards.heldExactly(4);
    const CardSet threes = cards.heldExactly(3);
    const CardSet pairs = cards.heldExactly(2);

    if (flush) {
        if (const CardGroup found = getHighestPossibleRoyalStraightFlush(cards)) return {RoyalStraightFlush, found};
        if (const CardGroup found = getHighestPossibleStraightFlush(cards)) return {StraightFlush, found};
    }
    if (!fours.empty()) return withKickers(FourOfAKind, fours, 4, cards);
    if (!threes.empty()) {
        if (const CardGroup found = getHighestPossibleFullHouse(cards)) return {FullHouse, found};
    }
    if (flush) return {Flush, getHighestPossibleFlush(cards, kLongRowSize)};
    if (const CardGroup found = getHighestPossibleStraight(cards, kLongRowSize)) return {Straight, found};
    if (!threes.empty()) return withKickers(ThreeOfAKind, threes, 3, cards);
    if (pairs != pairs.highest(2)) return withKickers(TwoPairs, pairs, 4, cards);
    if (!pairs.empty()) return withKickers(OnePair, pairs, 2, cards);
    return withKickers(HighCard, cards, 1, cards);
}

CardGroup getHighestPossibleFlush(CardSet cards, int length) {
    CardGroup best;
    for (const int suit : kSuitsDescending) {
        if (cards.countOfSuit(suit) < length) continue;
        const CardGroup flush((cards & CardSet::ofSuit(suit)).highest(length));
        if (!best || compareCards(flush, best) > 0) best = flush;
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
        straight.append((cards & CardSet::ofRank(rankBelow(topRank, step))).highest());
    }
    return straight;
}

}  // namespace tresk::GameRuleHelper

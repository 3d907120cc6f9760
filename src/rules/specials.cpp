#include <optional>

#include "rules/classification.h"
#include "rules/game_rule_helper.h"

namespace tresk::GameRuleHelper {
namespace {

using Rows = std::array<CardGroup, kRowCount>;
using RowSearch = CardGroup (*)(CardSet cards, int length);

constexpr std::array<int, kRowCount> kShortRowSecond{kLongRowSize, kShortRowSize, kLongRowSize};

CardGroup join(CardGroup bottom, const CardGroup& middle, const CardGroup& top) {
    return bottom.append(middle).append(top);
}

/// Takes rows of the given sizes off the hand, each the first that the search finds in what is left.
std::optional<Rows> takeRows(CardSet hand, RowSearch search, const std::array<int, kRowCount>& sizes) {
    Rows rows;
    for (int i = 0; i < kRowCount; ++i) {
        rows[i] = search(hand, sizes[i]);
        if (!rows[i]) return std::nullopt;
        hand = hand - rows[i].set();
    }
    return rows;
}

CardGroup splitIntoRows(CardSet hand, RowSearch search) {
    const auto rows = takeRows(hand, search, kRowSizes);
    return rows ? join((*rows)[0], (*rows)[1], (*rows)[2]) : CardGroup();
}

/// Each row is turned against the search's order (the highest search's rows bottom card first, the lowest one's top
/// card first) and the long row that leads with the higher card goes first: the card order breaks ties between hands.
CardGroup splitWithShortRowSecond(CardSet hand, RowSearch search) {
    const auto rows = takeRows(hand, search, kShortRowSecond);
    if (!rows) return {};
    CardGroup bottom = (*rows)[0].reversed();
    CardGroup middle = (*rows)[2].reversed();
    if (bottom[0] < middle[0]) std::swap(bottom, middle);
    return join(bottom, middle, (*rows)[1].reversed());
}

/// Tries every pair of long straights, the higher one first. The greedy searches miss about one deal in 9,200, such as
/// A-2-3, 2-3-4-5-6 and 9-10-J-Q-K, where both spend the ace on a long row.
CardGroup splitIntoAnyStraights(CardSet hand) {
    for (const int bottomTop : hand.straightTops(kLongRowSize)) {
        const CardGroup bottom = getStraightFrom(hand, SvrCard::convertRank(bottomTop), kLongRowSize);
        const CardSet rest = hand - bottom.set();
        for (const int middleTop : rest.straightTops(kLongRowSize)) {
            const CardGroup middle = getStraightFrom(rest, SvrCard::convertRank(middleTop), kLongRowSize);
            const CardGroup top = getHighestPossibleStraight(rest - middle.set(), kShortRowSize);
            if (top) return join(bottom, middle, top);
        }
    }
    return {};
}

CardGroup getTRDragonStraight(CardSet hand) {
    return hand.heldAtLeast(2).empty() ? CardGroup(hand) : CardGroup();
}

CardGroup getTRThreeFlush(CardSet hand) {
    return splitIntoRows(hand, getHighestPossibleFlush);
}

/// The order of the cards decides between two such hands, so the order of these attempts is part of the rules.
CardGroup getTRThreeStraight(CardSet hand) {
    for (const auto split : {splitIntoRows, splitWithShortRowSecond}) {
        for (const RowSearch search : {getHighestPossibleStraight, getLowestPossibleStraight}) {
            if (const CardGroup found = split(hand, search)) return found;
        }
    }
    return splitIntoAnyStraights(hand);
}

CardGroup getTRSixPairs(CardSet hand) {
    CardGroup pairs;
    while (pairs.size() < kHandSize - 1) {
        const CardSet pair = (hand - pairs.set()).heldAtLeast(2).highest(2);
        if (pair.empty()) return {};
        pairs.append(pair);
    }
    return pairs.append(hand - pairs.set());
}

struct Special {
    CardHand category;
    CardGroup (*search)(CardSet hand);
};

constexpr std::array<Special, 4> kSpecialsByPrecedence{{
    {CardHand::DragonStraight, getTRDragonStraight},
    {CardHand::ThreeFlush, getTRThreeFlush},
    {CardHand::ThreeStraight, getTRThreeStraight},
    {CardHand::SixPairs, getTRSixPairs},
}};

}  // namespace

Combination getSpecialTreskCombination(const CardList& hand) {
    const CardSet cards = hand;
    if (hand.size() != kHandSize || cards.size() != kHandSize) return {};
    for (const auto& [category, search] : kSpecialsByPrecedence) {
        if (const CardGroup found = search(cards)) return RankedCards{category, found}.combination();
    }
    return {};
}

}  // namespace tresk::GameRuleHelper

#include "rules/enumeration.h"

#include <ranges>

#include "rules/classification.h"

namespace tresk::GameRuleHelper {
namespace {

using Groups = std::vector<CardGroup>;
using SvrCard::convertRank;

/// Adds `chosen` extended by every `count` of the cards, the choices with the highest cards first.
void combinations(CardSet cards, int count, const CardGroup& chosen, Groups& out) {
    if (count == 0) return out.push_back(chosen);
    while (!cards.empty()) {
        const int card = cards.highest();
        combinations(++cards, count - 1, CardGroup(chosen).append(card), out);
    }
}

/// Calls `visit` with each rank among the cards, highest first.
void forEachRank(CardSet cards, const auto& visit) {
    while (!cards.empty()) {
        const int rank = convertRank(cards.highest());
        visit(rank);
        cards = cards - CardSet::ofRank(rank);
    }
}

/// Every `count` cards of one rank, the highest rank first.
Groups getAllSameRankCards(CardSet cards, int count) {
    Groups groups;
    forEachRank(cards.heldAtLeast(count),
                [&](int rank) { combinations(cards & CardSet::ofRank(rank), count, {}, groups); });
    return groups;
}

Groups getAllOnePair(CardSet cards) {
    return getAllSameRankCards(cards, 2);
}

Groups getAllThreeOfAKind(CardSet cards) {
    return getAllSameRankCards(cards, 3);
}

Groups getAllFourOfAKind(CardSet cards) {
    return getAllSameRankCards(cards, 4);
}

/// The two halves of a four of a kind count as two pairs too.
Groups getAllTwoPairs(CardSet cards) {
    const Groups pairs = getAllOnePair(cards);
    Groups groups;
    for (auto high = pairs.begin(); high != pairs.end(); ++high) {
        for (auto low = pairs.end() - 1; low != high; --low) {
            if ((high->set() & low->set()).empty()) groups.push_back(CardGroup(*high).append(*low));
        }
    }
    return groups;
}

Groups getAllFullHouse(CardSet cards) {
    Groups groups;
    for (const CardGroup& three : getAllThreeOfAKind(cards)) {
        const Groups pairs = getAllOnePair(cards - CardSet::ofRank(convertRank(three[0])));
        for (const CardGroup& pair : pairs | std::views::reverse) groups.push_back(CardGroup(three).append(pair));
    }
    return groups;
}

/// Every choice of one card from each of the `length` ranks from `topRank` down.
Groups straightsFrom(CardSet cards, int topRank, int length) {
    if (length == 0) return {CardGroup()};
    const Groups heads = straightsFrom(cards, topRank, length - 1);
    Groups groups;
    for (const int last : CardGroup(cards & CardSet::ofRank(rankBelow(topRank, length - 1))).reversed()) {
        for (const CardGroup& head : heads | std::views::reverse) groups.push_back(CardGroup(head).append(last));
    }
    return groups;
}

/// Ranks that hold a straight flush give no plain straight, not even in other suits.
Groups getAllStraight(CardSet cards) {
    CardSet tops = cards.straightTops(kLongRowSize);
    if (tops.empty()) return {};
    for (const int suit : kSuitsDescending) {
        for (const int top : straightFlushTops(cards, suit)) tops = tops - CardSet::ofRank(convertRank(top));
    }
    Groups groups;
    forEachRank(tops, [&](int rank) {
        const Groups straights = straightsFrom(cards, rank, kLongRowSize);
        groups.insert(groups.end(), straights.begin(), straights.end());
    });
    return groups;
}

Groups straightFlushesToppedBy(CardSet cards, CardSet wantedTops) {
    Groups groups;
    for (const int suit : kSuitsDescending) {
        for (const int top : straightFlushTops(cards, suit) & wantedTops) {
            groups.push_back(getStraightFrom(cards & CardSet::ofSuit(suit), convertRank(top), kLongRowSize));
        }
    }
    return groups;
}

Groups getAllStraightFlush(CardSet cards) {
    return straightFlushesToppedBy(cards, cards - kAces);
}

Groups getAllRoyalStraightFlush(CardSet cards) {
    return straightFlushesToppedBy(cards, kAces);
}

/// Orders flushes strongest first.
struct CollectionFlushDESC {
    bool operator()(const CardGroup& a, const CardGroup& b) const { return std::is_gt(compareCards(a, b)); }
};

/// The five-high straight flush stays in, since as a flush its ace leads; so does the royal one.
Groups getAllFlush(CardSet cards) {
    Groups groups;
    for (const int suit : kSuitsDescending) {
        if (cards.countOfSuit(suit) >= kLongRowSize) {
            combinations(cards & CardSet::ofSuit(suit), kLongRowSize, {}, groups);
        }
    }
    if (groups.empty()) return groups;
    for (const CardGroup& straightFlush : getAllStraightFlush(cards)) std::erase(groups, straightFlush);
    std::ranges::sort(groups, CollectionFlushDESC());
    return groups;
}

}  // namespace

Groups getAllCombine(CardSet cards, CardHand category) {
    switch (category) {
        case CardHand::OnePair: return getAllOnePair(cards);
        case CardHand::TwoPairs: return getAllTwoPairs(cards);
        case CardHand::ThreeOfAKind: return getAllThreeOfAKind(cards);
        case CardHand::Straight: return getAllStraight(cards);
        case CardHand::Flush: return getAllFlush(cards);
        case CardHand::FullHouse: return getAllFullHouse(cards);
        case CardHand::FourOfAKind: return getAllFourOfAKind(cards);
        case CardHand::StraightFlush: return getAllStraightFlush(cards);
        case CardHand::RoyalStraightFlush: return getAllRoyalStraightFlush(cards);
        default: return {};
    }
}

}  // namespace tresk::GameRuleHelper

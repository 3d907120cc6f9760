#include "rules/enumeration.h"

#include <ranges>

#include "rules/classification.h"

namespace tresk::GameRuleHelper {
namespace {

using Groups = std::vector<CardGroup>;
using SvrCard::convertRank;

constexpr CardSet kAces = CardSet::ofRank(kAceRank);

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

Groups getAllSameSuitCards(CardSet cards, int count) {
    Groups groups;
    forEachRank(cards.heldAtLeast(count),
                [&](int rank) { combinations(cards & CardSet::ofRank(rank), count, {}, groups); });
    return groups;
}

/// The two halves of a four of a kind count as two pairs too.
Groups getAllTwoPairs(CardSet cards) {
    const Groups pairs = getAllSameSuitCards(cards, 2);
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
    for (const CardGroup& three : getAllSameSuitCards(cards, 3)) {
        const Groups pairs = getAllSameSuitCards(cards - CardSet::ofRank(convertRank(three[0])), 2);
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

/// Strongest first. The five-high straight flush stays in, since as a flush its ace leads; so does the royal one.
Groups getAllFlush(CardSet cards) {
    Groups groups;
    for (const int suit : kSuitsDescending) {
        if (cards.countOfSuit(suit) >= kLongRowSize)
            combinations(cards & CardSet::ofSuit(suit), kLongRowSize, {}, groups);
    }
    if (groups.empty()) return groups;
    for (const CardGroup& straightFlush : getAllStraightFlush(cards)) std::erase(groups, straightFlush);
    std::ranges::sort(groups, [](const CardGroup& a, const CardGroup& b) { return compareCards(a, b) > 0; });
    return groups;
}

}  // namespace

Groups getAllCombine(CardSet cards, CardHand category) {
    switch (category) {
        case CardHand::OnePair: return getAllSameSuitCards(cards, 2);
        case CardHand::TwoPairs: return getAllTwoPairs(cards);
        case CardHand::ThreeOfAKind: return getAllSameSuitCards(cards, 3);
        case CardHand::Straight: return getAllStraight(cards);
        case CardHand::Flush: return getAllFlush(cards);
        case CardHand::FullHouse: return getAllFullHouse(cards);
        case CardHand::FourOfAKind: return getAllSameSuitCards(cards, 4);
        case CardHand::StraightFlush: return getAllStraightFlush(cards);
        case CardHand::RoyalStraightFlush: return straightFlushesToppedBy(cards, kAces);
        default: return {};
    }
}

}  // namespace tresk::GameRuleHelper

/*
 * Pins down what getAllCombine lists for a hand and category, first as exact lists for small hands
 * and then as totals for a full deck. The order of a list is part of the contract, since bots try
 * combinations in that order.
 */
#include "rules/enumeration.h"

#include <gtest/gtest.h>

#include "tests/rules/cards.h"

namespace tresk {
namespace {

using GameRuleHelper::getAllCombine;
using enum CardHand;

TEST(Enumeration, ListsCombinationsInTheOrderThatBotsTryThem) {
    const struct {
        std::string held;
        CardHand category;
        // Expected lists in exact order. Two pairs and full houses keep the highest leading part
        // and begin with the lowest partner, so kings with twos come before kings with nines.
        std::vector<std::string> listed;
    } cases[] = {
        {"Kh Kd Kc Ks", HighCard, {}},
        {"Kh Kd Kc Ks", SixPairs, {}},
        {"Kh Kd Kc Ks 2h 2s", OnePair, {"Kh Kd", "Kh Kc", "Kh Ks", "Kd Kc", "Kd Ks", "Kc Ks", "2h 2s"}},
        {"Kh Kd Kc Ks", TwoPairs, {"Kh Kd Kc Ks", "Kh Kc Kd Ks", "Kh Ks Kd Kc"}},
        {"Kh Kd 9h 9d 2h 2d", TwoPairs, {"Kh Kd 2h 2d", "Kh Kd 9h 9d", "9h 9d 2h 2d"}},
        {"Qh Qd Qc 2s", TwoPairs, {}},
        {"Kh Kd Kc 5h 5s 2h 2s", FullHouse, {"Kh Kd Kc 2h 2s", "Kh Kd Kc 5h 5s"}},
        {"9h 9s 8d 7c 6d 5c", Straight, {"9s 8d 7c 6d 5c", "9h 8d 7c 6d 5c"}},
        {"9h 9s 8h 7h 6h 5h", Straight, {}},
        {"Ah 2h 3h 4h 5h 6h", StraightFlush, {"6h 5h 4h 3h 2h", "5h 4h 3h 2h Ah"}},
        {"Ah 2h 3h 4h 5h 6h",
         Flush,
         {"Ah 6h 5h 4h 3h", "Ah 6h 5h 4h 2h", "Ah 6h 5h 3h 2h", "Ah 6h 4h 3h 2h", "Ah 5h 4h 3h 2h"}},
        {"Ah Qh 9h 5h 2h As Ks 9s 5s 2s", Flush, {"As Ks 9s 5s 2s", "Ah Qh 9h 5h 2h"}},
    };
    for (const auto& [held, category, listed] : cases) {
        std::vector<CardList> found;
        for (const CardGroup& group : getAllCombine(cards(held), category)) found.push_back(group.list());
        std::vector<CardList> expected;
        for (const std::string& text : listed) expected.push_back(cards(text));
        // Comparing the vectors checks the order of the lists and of the cards inside each, not
        // just their contents.
        EXPECT_EQ(found, expected) << held << " as " << toInt(category);
    }
}

TEST(Enumeration, CountsOverTheWholeDeck) {
    CardList deck(kDeckSize);
    // Card ids run from 0 to 51, four suits to a rank.
    std::iota(deck.begin(), deck.end(), 0);
    // Two pairs are 78 pairs of ranks times 36 suit choices, plus 3 ways to split each of 13
    // fours. Flushes are the 5,108 that are not straights plus 8 that are, among them the ace-low
    // one that the first test lists under both categories. Royal flushes are counted apart from
    // the other 36 straight flushes.
    const std::pair<CardHand, std::size_t> counts[] = {
        {OnePair, 13 * 6}, {TwoPairs, 78 * 36 + 13 * 3}, {ThreeOfAKind, 13 * 4},
        {Straight, 0},     {Flush, 5'108 + 8},           {FullHouse, 3'744},
        {FourOfAKind, 13}, {StraightFlush, 36},          {RoyalStraightFlush, 4},
    };
    for (const auto& [category, count] : counts) {
        EXPECT_EQ(getAllCombine(deck, category).size(), count) << toInt(category);
    }
}

}  // namespace
}  // namespace tresk

/*
 * Checks how cards are shuffled and dealt, which deals a new player is spared, and how the lucky
 * bonus is drawn. The dealing order is compared exactly by repeating a seed, while random outcomes
 * are counted over large samples and held to wide bounds.
 */
#include "rules/deal.h"

#include <map>

#include "engine/platform/random.h"
#include "rules/bot_hand.h"
#include "rules/scoring.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using namespace SvrHelper;
using Dealing = GameTest;

TEST_F(Dealing, GoesRoundTheTableFromTheEndOfTheDeck) {
    random::generator().seed(5);
    const CardList deck = initAllCardIndexes();
    // Repeating the seed makes the deal start from the very shuffle recorded above.
    random::generator().seed(5);
    const Deal deal = simpleTreskDealCard(3);
    ASSERT_EQ(deal.size(), 3u);
    // Cards leave from the back, one per seat in turn: i = 4 takes deck[47] to seat 1 as its
    // second card.
    for (int i = 0; i < 3 * kHandSize; ++i) EXPECT_EQ(deal[i % 3].at(i / 3), deck[kDeckSize - 1 - i]);
}

TEST_F(Dealing, EveryCardReachesEveryPlaceAboutEquallyOften) {
    constexpr int kExpected = 100;
    std::array<std::array<int, kDeckSize>, kDeckSize> counts{};
    for (int i = 0; i < kDeckSize * kExpected; ++i) {
        const CardList deck = initAllCardIndexes();
        for (int place = 0; place < kDeckSize; ++place) ++counts[place].at(deck[place]);
    }
    for (const auto& place : counts) {
        // A count of 100 strays by about 10 through chance alone, so 50 only catches a real bias.
        for (const int count : place) ASSERT_NEAR(count, kExpected, 50);
    }
}

TEST_F(Dealing, WhatABeginnerCanBear) {
    EXPECT_TRUE(isBearableForBeginner(-3, 0, 500));
    EXPECT_FALSE(isBearableForBeginner(-4, 2000, 500));
    // Losing four points at a bet of 500 costs 2,000, and the player must own more than that. From
    // eight points on, money no longer helps.
    EXPECT_TRUE(isBearableForBeginner(-4, 2001, 500));
    EXPECT_TRUE(isBearableForBeginner(-7, 1e9, 500));
    EXPECT_FALSE(isBearableForBeginner(-8, 1e9, 500));
}

TEST_F(Dealing, OnlyTheFirstTenMatchesAreSparedCostlyDeals) {
    const auto dealsWorthAtMost = [](int limit, int matchCount, double money) {
        int count = 0;
        for (int i = 0; i < 200; ++i) {
            const Deal deal = checkDealCard(4, matchCount, money, 1000);
            int points = 0;
            for (const int seat : {1, 2, 3}) {
                // Seat 0 meets each other seat separately, and its points are summed over the
                // three meetings.
                points += getPoints(compareHandCombineCards(getHandCombines(aiBotHand(deal[0])),
                                                            getHandCombines(aiBotHand(deal[seat]))));
            }
            count += points <= limit;
        }
        return count;
    };
    // A few get through, because a bot that picks at random may not play the cards as it did in the trial.
    EXPECT_LT(dealsWorthAtMost(-4, 9, 1000), 16);
    // With 1e6 a loss of four bets of 1,000 is affordable, so such deals pass. Losses of eight
    // stay rare until the match count reaches 10.
    EXPECT_GT(dealsWorthAtMost(-4, 9, 1e6), 20);
    EXPECT_LT(dealsWorthAtMost(-8, 9, 1e6), 16);
    EXPECT_GT(dealsWorthAtMost(-8, 10, 1000), 32);
}

TEST_F(Dealing, TheLuckyBonusIsSplitBetweenDoubleAndTriple) {
    std::map<float, int> draws;
    for (int i = 0; i < 20'000; ++i) ++draws[randomMultiplyBonus(getMatchBonus(0.2f))];
    // The size comes first, because draws[2] would insert a missing key and change it.
    EXPECT_EQ(draws.size(), 3u);
    EXPECT_NEAR(draws[2], 2000, 200);
    EXPECT_NEAR(draws[3], 2000, 200);
    EXPECT_EQ(randomMultiplyBonus({}), 1);
    EXPECT_EQ(randomMultiplyBonus({{5, 0}}), 1);
}

}  // namespace
}  // namespace tresk

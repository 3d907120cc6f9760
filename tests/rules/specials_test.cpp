/*
 * Checks the search for hands that win by a special combination of all thirteen cards. Chosen
 * hands show which category takes precedence and how the rows are listed. The last test then goes
 * through every pattern of ranks and compares the category found with one derived independently
 * from the definitions.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/game_rule_helper.h"
#include "tests/rules/cards.h"

namespace tresk {
namespace {

using GameRuleHelper::getSpecialTreskCombination;
using enum CardHand;
using RankCounts = std::array<int, kRankCount>;

TEST(Specials, AreListedInTheRowsThatShowThem) {
    const struct {
        const char* what;
        CardHand category;
        // Serves both as input and as expected answer, so it must be written in the order the
        // search lists the cards.
        std::string listed;
    } cases[] = {
        {"a dragon that is also three flushes", DragonStraight, "Ah Kh Qh Jh Th 9s 8s 7s 6s 5s 4c 3c 2c"},
        {"eight of one suit", ThreeFlush, "Ah Kh Qh Jh 9h  Ks Ts 8s 6s 4s  7h 5h 3h"},
        {"three flushes that are also six pairs", ThreeFlush, "Ah Qh 9h 7h 2h  As Qs 9s 4s 2s  Kc 7c 4c"},
        {"highest first", ThreeStraight, "Ah Ks Qd Jc Th  9d 8h 7c 6s 5s  9s 8c 7s"},
        {"lowest first", ThreeStraight, "2s 3h 4d 5h 6d  5c 6s 7c 8s 9h  Td Jc Qs"},
        {"highest first, short row second", ThreeStraight, "8h 9c Td Js Qh  3s 4c 5d 6c 7s  6h 7c 8d"},
        {"lowest first, short row second", ThreeStraight, "Kh Qd Jc Ts 9c  5h 4d 3c 2s As  9h 8d 7c"},
        {"four fives count twice", SixPairs, "Kh Kd Jh Js 8h 8s 5h 5d 5c 5s 3d 3c Kc"},
    };
    for (const auto& [what, category, listed] : cases) {
        // Sorting first takes away the row order, so the search has to find the rows by itself.
        const Combination found = getSpecialTreskCombination(GameRuleHelper::sortCards(cards(listed)));
        EXPECT_EQ(found, combination(category, listed)) << what;
    }
}

TEST(Specials, NearMissesAreNone) {
    for (const char* hand : {
             "Ah Kh 9h 7h 4h 2h  As Ks 9s 7s  Jc 4c 3c",   // suits of six, four and three
             "Ah As Qh Qs 9c 9d 7c 7d 2h 2s 2c 4d Jd",     // five pairs
             "Ah Kh Qh Jh Th 9s 8s 7s 6s 5s 4c 3c",        // twelve cards
             "Ah Kh Qh Jh Th 9s 8s 7s 6s 5s 4c 3c 3c",     // one of them twice
             "Ah Kh Qh Jh Th 9s 8s 7s 6s 5s 4c 3c 2c 2d",  // fourteen
         }) {
        EXPECT_EQ(getSpecialTreskCombination(cards(hand)), Combination{}) << hand;
    }
}

TEST(Specials, AStraightThatEveryGreedySearchMissesIsFound) {
    // Ids are rank times four plus suit, so 51 is the ace of hearts and 44 the king of spades.
    // Using the ace above the king would leave the nine without a straight; it has to go low,
    // under the second two and three.
    EXPECT_EQ(getSpecialTreskCombination({0, 2, 4, 5, 8, 14, 18, 31, 35, 37, 41, 44, 51}),
              combination(ThreeStraight, "Ks Qc Jc Th 9h  6d 5d 4s 3c 2d  3s 2s Ah"));
}

// Builds the rank counts of every choice of two straights of five and one of three. The set drops
// patterns reached in more than one way.
std::set<RankCounts> ranksOfThreeStraights() {
    std::set<RankCounts> patterns;
    // A start of -1 stands for the ace below the two, and the modulo turns it into rank 12. The
    // last start, 8, runs from ten to ace.
    for (int first = -1; first <= kRankCount - 5; ++first) {
        for (int second = -1; second <= kRankCount - 5; ++second) {
            for (int third = -1; third <= kRankCount - 3; ++third) {
                RankCounts counts{};
                for (const auto& [bottom, length] : {std::pair{first, 5}, {second, 5}, {third, 3}}) {
                    for (int i = 0; i < length; ++i) ++counts[(bottom + i + kRankCount) % kRankCount];
                }
                patterns.insert(counts);
            }
        }
    }
    return patterns;
}

/// Visits every way to hold 13 cards by rank. Dealing the suits in turn rules out three flushes.
void forEachRankPattern(RankCounts& counts, CardList& hand, int rank, const auto& visit) {
    if (hand.size() == kHandSize) return visit();
    if (rank == kRankCount) return;
    // First the patterns without this rank, then those with one to four cards of it.
    forEachRankPattern(counts, hand, rank + 1, visit);
    while (counts[rank] < kSuitCount && hand.size() < kHandSize) {
        ++counts[rank];
        // Taking the suit from the hand size spreads 13 cards as 4, 3, 3 and 3. Up to four cards
        // of a rank follow each other directly, so their suits differ.
        hand.push_back(SvrCard::convertIndex(rank, static_cast<int>(hand.size()) % kSuitCount));
        forEachRankPattern(counts, hand, rank + 1, visit);
    }
    // Takes back exactly the cards added here, because the caller goes on with the same hand and
    // counts.
    for (; counts[rank] > 0; --counts[rank]) hand.pop_back();
}

TEST(Specials, EveryPatternOfRanksIsJudgedByTheDefinitions) {
    const std::set<RankCounts> straights = ranksOfThreeStraights();
    RankCounts counts{};
    CardList hand;
    int patterns = 0;
    int misjudged = 0;
    forEachRankPattern(counts, hand, 0, [&] {
        int pairs = 0;
        // Four of a rank count as two pairs.
        for (const int count : counts) pairs += count / 2;
        CardHand expected = pairs == 6 ? SixPairs : None;
        // A straight pattern without a pair must consist of thirteen different ranks, which makes
        // it a dragon.
        if (straights.contains(counts)) expected = pairs == 0 ? DragonStraight : ThreeStraight;

        const Combination found = getSpecialTreskCombination(hand);
        ++patterns;
        misjudged += (found.empty() ? toInt(None) : found.front()) != toInt(expected);
    });
    // Proves that no pattern was left out: 5,200,300 ways to spread 13 cards over 13 ranks, less
    // 1,637,610 with five or more of a rank, plus 35,490 subtracted twice.
    EXPECT_EQ(patterns, 3'598'180);
    EXPECT_EQ(misjudged, 0);
}

}  // namespace
}  // namespace tresk

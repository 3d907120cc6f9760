/*
 * Pins down how cards are classified, compared, scored, sorted and arranged greedily. Most tests
 * go through getHighestCombination(), whose result starts with the category and continues with the
 * cards in the order that compareCardHand() reads them. The frequency test counts every possible
 * row; the others use tables of chosen cases, and the last one random hands.
 */
#include <gmock/gmock.h>

#include "rules/game_rule_helper.h"
#include "tests/rules/cards.h"

namespace tresk {
namespace {

using namespace GameRuleHelper;
using enum CardHand;
using Frequencies = std::array<int, kRowCategoryCount>;

// Extends the row with ids above its last one, so each set of cards is visited once and in
// ascending order. The pop restores the row for the caller.
void countRows(CardList& row, std::size_t size, Frequencies& counts) {
    if (row.size() == size) {
        const Combination found = getHighestCombination(row);
        // The category comes first and is skipped. A result that leaves out or swaps a card adds
        // nothing, so the totals below would fall short.
        const bool holdsTheRow = std::is_permutation(found.begin() + 1, found.end(), row.begin(), row.end());
        counts.at(found.front()) += holdsTheRow;
        return;
    }
    for (int id = row.empty() ? 0 : row.back() + 1; id < kDeckSize; ++id) {
        row.push_back(id);
        countRows(row, size, counts);
        row.pop_back();
    }
}

Frequencies frequenciesOfRows(std::size_t size) {
    CardList row;
    Frequencies counts{};
    countRows(row, size, counts);
    return counts;
}

// The counts add up to every choice of cards: 2,598,960 rows of five and 22,100 rows of three.
// Three cards never count as a straight or flush, so those fall under high card or a pair.
TEST(Classification, EveryRowGivesThePokerFrequencies) {
    EXPECT_EQ(frequenciesOfRows(5),
              (Frequencies{1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4}));
    EXPECT_EQ(frequenciesOfRows(3), (Frequencies{18'304, 3'744, 0, 52}));
}

// An ace below a five is listed last, so that run ranks as five-high. Between two flushes the
// ranks are compared first, king over nine, and the suit decides when all are equal. Fewer than
// five cards are listed as far as they go.
TEST(Classification, ListsTheCardsInTheOrderThatDecidesTies) {
    const struct {
        std::string held;
        CardHand category;
        std::string listed;
    } cases[] = {
        {"Jc", HighCard, "Jc"},
        {"2h 3h 4h", HighCard, "4h 3h 2h"},
        {"2c 9d Kh 4s 7s Jc 3d", HighCard, "Kh Jc 9d 7s 4s"},
        {"2c 7s 7h", OnePair, "7h 7s 2c"},
        {"As Ah Ks Kh Qs Qh 2c", TwoPairs, "Ah As Kh Ks Qh"},
        {"2s 7c 7d 7h", ThreeOfAKind, "7h 7d 7c 2s"},
        {"Th Jc Qd Ks Ah Ts 9s", Straight, "Ah Ks Qd Jc Th"},
        {"Ac 2s 3s 4s 5s", Straight, "5s 4s 3s 2s Ac"},
        {"Qc Kd As 2s 3s", HighCard, "As Kd Qc 3s 2s"},
        {"As Ks 4s 3s 2s Ah 9h 7h 5h 3h", Flush, "As Ks 4s 3s 2s"},
        {"As Ks 4s 3s 2s Ah Kh 4h 3h 2h", Flush, "Ah Kh 4h 3h 2h"},
        {"Kh Kd Kc 7h 7d 7s 2h 2s", FullHouse, "Kh Kd Kc 7h 7d"},
        {"2h 2d 2c Ah As", FullHouse, "2h 2d 2c Ah As"},
        {"2s 2c 2d 2h", FourOfAKind, "2h 2d 2c 2s"},
        {"9s 9c 9d 9h Ad 3c 3d 3h", FourOfAKind, "9h 9d 9c 9s Ad"},
        {"As 2s 3s 4s 5s", StraightFlush, "5s 4s 3s 2s As"},
        {"Ks Qs Js Ts 9s 6h 5h 4h 3h 2h", StraightFlush, "6h 5h 4h 3h 2h"},
        {"As Ks Qs Js Ts 6h 5h 4h 3h 2h", RoyalStraightFlush, "As Ks Qs Js Ts"},
    };
    for (const auto& [held, category, listed] : cases) {
        EXPECT_EQ(getHighestCombination(cards(held)), combination(category, listed)) << held;
    }
}

TEST(Classification, NumbersThatAreNoCardsCountForNothing) {
    EXPECT_EQ(getHighestCombination({}), Combination{});
    EXPECT_EQ(getCardHand({-1, 52, 1000}), None);
    // Ids run from 0 to 51, so 64 and -5 drop out. The repeated 37 counts once; otherwise it would
    // make a pair.
    EXPECT_EQ(getHighestCombination({64, 37, -5, 37}), (Combination{0, 37}));
}

// A kicker of 3 beats a 2 even against the higher-suited aces, because suits are read after all
// the ranks. Rows of different length are compared over the cards both have: Ah 9h 7h ties As 9s
// 7c on rank and wins by suit.
TEST(Comparison, CategoryThenEveryRankThenSuits) {
    const std::pair<std::string, std::string> strongerAndWeaker[] = {
        {"3h 3s 2h 2s 4c", "Ah As Kd Qd Jd"}, {"Ah As Ks Qs Js", "Ad Ac Kh Qh Jh"},
        {"Ad Ac Kh Qh 3s", "Ah As Kd Qd 2h"}, {"6s 5c 4s 3s 2h", "5s 4h 3h 2s As"},
        {"Ah 9h 7h", "As 9s 7c 5d 3d"},       {"7d 7c Ks 5s 2s", "7h 7s Qh"},
    };
    for (const auto& [stronger, weaker] : strongerAndWeaker) {
        const Combination a = getHighestCombination(cards(stronger));
        const Combination b = getHighestCombination(cards(weaker));
        EXPECT_EQ(compareCardHand(a, b), kFirstStronger) << stronger;
        EXPECT_EQ(compareCardHand(b, a), kSecondStronger) << stronger;
        // Equal combinations count as the first being stronger, so a row that ties the next one is
        // not foul.
        EXPECT_EQ(compareCardHand(a, a), kFirstStronger);
        EXPECT_EQ(compareCardHand(a, {}), kNotComparable);
    }
}

// Rows are numbered from the first five cards, so row 2 is the one with three and a full house
// scores nothing there. Categories 10 to 13 belong to the whole hand and score the same whatever
// the row, as row 7 shows. Values outside the known ranges give 0.
TEST(RowScores, DependOnCategoryAndRow) {
    const std::array<int, 3> categoryRowScore[] = {{3, 1, 1},  {3, 2, 2},   {6, 1, 2},   {7, 0, 3},   {7, 1, 5},
                                                   {8, 0, 4},  {9, 1, 8},   {6, 2, 0},   {0, 3, 0},   {0, -1, 0},
                                                   {-1, 0, 0}, {10, 7, 12}, {12, 0, 12}, {13, 0, 16}, {14, 0, 0}};
    for (const auto& [category, row, score] : categoryRowScore) {
        EXPECT_EQ(getCombineScore(category, row), score) << category << " in row " << row;
    }
    EXPECT_EQ(getSpecialCombineScore(9), 0);
    EXPECT_EQ(getSizeOfCardHand(FourOfAKind), 4);
    EXPECT_EQ(getSizeOfCardHand(SixPairs), 0);
    EXPECT_EQ(getSizeOfCardHand(None), 0);
}

TEST(Sorting, ByRankOrBySuit) {
    // Suits rank spades, clubs, diamonds, hearts from low to high, as in the ids, so 2s comes
    // before 2h.
    EXPECT_EQ(sortCards(cards("Ah 2s 3s 2h")), cards("2s 2h 3s Ah"));
    EXPECT_EQ(sortCardsBySuit(cards("Ah 2s 3s 2h")), cards("2s 3s 2h Ah"));
}

// Aces and kings make two pairs and take the queen as the best card left. The sevens then get
// jack, nine and six, and the last three cards form the short row.
TEST(GreedyArrangement, TakesTheStrongestRowEachTime) {
    EXPECT_EQ(simpleCardOnHand(cards("Ah As Kh Ks 7h 7s Qd Jd 6d 3d 9c 5c 2c")),
              cards("Ah As Kh Ks Qd  7h 7s Jd 9c 6d  5c 3d 2c"));
    EXPECT_EQ(simpleCardOnHand({}), CardList{});
    EXPECT_EQ(simpleCardOnHand({7}), CardList{7});
}

// Ids 44 to 28 are the king-high run in spades and 19 to 3 the six-high run in hearts.
// getHighestCombination() picks the hearts for such cards, as the table above shows, so laying its
// choice down first would leave a stronger second row.
TEST(GreedyArrangement, TheStrongerOfTwoStraightFlushesGoesFirst) {
    EXPECT_EQ(simpleCardOnHand({19, 15, 11, 7, 3, 44, 40, 36, 32, 28, 1, 22, 49}),
              (CardList{44, 40, 36, 32, 28, 19, 15, 11, 7, 3, 49, 22, 1}));
}

TEST(GreedyArrangement, KeepsTheCardsAndIsNeverFoul) {
    std::mt19937 random(1);
    for (int i = 0; i < 30'000; ++i) {
        // The deck shrinks to between 7 and 13 ranks and 2 to 4 suits. The smallest has 14 cards,
        // still enough for a hand of thirteen.
        const CardList hand = randomCards(random, kHandSize, 7 + i % 7, 2 + i % 3);
        const CardList arranged = simpleCardOnHand(hand);
        ASSERT_EQ(sortCards(arranged), sortCards(hand));
        const auto row = [&](int from, int to) {
            return getHighestCombination({arranged.begin() + from, arranged.begin() + to});
        };
        // Ties pass as well, since comparing equal rows reports the first as stronger.
        ASSERT_EQ(compareCardHand(row(0, 5), row(5, 10)), kFirstStronger) << testing::PrintToString(hand);
        ASSERT_EQ(compareCardHand(row(5, 10), row(10, 13)), kFirstStronger) << testing::PrintToString(hand);
    }
}

}  // namespace
}  // namespace tresk

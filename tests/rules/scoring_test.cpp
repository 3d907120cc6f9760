/*
 * Checks how two arranged hands are compared, how the scores turn into points and money, and how a
 * hand is split into cards and categories. Hands are written bottom row first, then middle and
 * top. A comparison gives either three row scores and a multiplier or a single score that settles
 * the whole match.
 */
#include "rules/scoring.h"

#include <gtest/gtest.h>

#include "tests/rules/cards.h"

namespace tresk {
namespace {

using namespace SvrHelper;

const std::string kWeak = "9h 9s 7d 4c 2c  8h 8s 6d 4d 2d  Js 7c 3c";
const std::string kStrong = "Qh Qd Qc Qs 3d  Th Td Tc 5h 5s  6h 6c 6s";
const std::string kMixed = "Kh Ks 7h 4h 2h  8d 8c 6h 4s 2s  Tc 7s 3h";
// The three sevens on top outrank both pairs below.
const std::string kFoul = "Kd Kc 9c 4s 2s  Qh Qs 9d 5c 3s  7h 7s 7c";
// Bottom and middle both hold aces with a nine, and the four in the bottom loses to the five in
// the middle.
const std::string kFoulByKicker = "Ah As 9c 4s 2s  Ad Ac 9d 5c 3s  7h 7s Jc";
/// Rows of equal ranks are in order by the suits of their leading cards alone, here one card sent three times.
const std::string kTiedOnTheLeadingCard = "Ah Ks Jc 5d 3c  Ah Kd Jh 4c 2c  Ah Kh Jd";
// Top and middle agree in ace, king and jack, so the suit of the aces decides, and the heart on
// top outranks the club.
const std::string kFoulByTheLeadingSuit = "As Ks Jc 5d 3c  Ac Kd Jh 4c 2c  Ah Kh Jd";
const std::string kSixPairs = "2h 2s 4h 4s 6c 6d 8c 8d Th Ts Qc Qd Ah";
const std::string kHigherSixPairs = "2c 2d 4c 4d 6h 6s 8h 8s Tc Td Kc Kd 3h";
const std::string kDragon = "2c 3d 4c 5d 6h 7s 8h 9s Tc Jd Qh Ks As";

HandCombines hand(const std::string& text) {
    return getHandCombines(cards(text));
}

TEST(Scoring, HandAgainstHand) {
    const struct {
        std::string a;
        std::string b;
        // Three rows from the bottom up and a multiplier: {3, 2, 2, 2} gives (3 + 2 + 2) * 2 = 14
        // points. Two foul hands cancel out at 0.
        ScoreList scores;
        int points;
    } cases[] = {
        {kStrong, kWeak, {3, 2, 2, 2}, 14},
        {kMixed, kWeak, {1, -1, -1, 1}, -1},
        {kWeak, kFoul, {6}, 6},
        {kWeak, kFoulByKicker, {6}, 6},
        {kFoul, kFoulByKicker, {0}, 0},
        {kDragon, kFoul, {6}, 6},
        {kSixPairs, kStrong, {12}, 12},
        {kDragon, kWeak, {16}, 16},
        {kDragon, kSixPairs, {16}, 16},
        {kHigherSixPairs, kSixPairs, {12}, 12},
        {kTiedOnTheLeadingCard, kWeak, {-1, -1, 1, 1}, -1},
        {kWeak, kFoulByTheLeadingSuit, {6}, 6},
    };
    for (const auto& [a, b, scores, points] : cases) {
        SCOPED_TRACE(a + " against " + b);
        EXPECT_EQ(compareHandCombineCards(hand(a), hand(b)), scores);
        EXPECT_EQ(getPoints(scores), points);
        // Swapping the hands must turn the sign and nothing else, so that what one side wins the
        // other loses.
        EXPECT_EQ(getPoints(compareHandCombineCards(hand(b), hand(a))), -points);
    }
}

TEST(Scoring, OnlyThreeWonRowsAreATotalWin) {
    EXPECT_TRUE(isTotalWin({1, 2, 1, 2}));
    // Losing all rows, drawing one or losing one is not enough, nor is a single score for the
    // whole hand.
    for (const ScoreList& scores : {ScoreList{-1, -1, -1, 2}, {1, 0, 1, 2}, {1, 1, -1, 1}, {12}, {}}) {
        EXPECT_FALSE(isTotalWin(scores));
    }
}

TEST(Scoring, AWinIsCappedAndALossIsNot) {
    // The bet of 500 is multiplied by (1 + 2 + 1) * 2 = 8 points.
    EXPECT_EQ(calculateMoneyForPlayer(500, {1, 2, 1, 2}), 4000);
    // 16 times 1e14 would be 1.6e15, which is cut to fifteen nines, while the same loss below
    // stands in full.
    EXPECT_EQ(calculateMoneyForPlayer(1e14, {16}), 999'999'999'999'999);
    EXPECT_EQ(calculateMoneyForPlayer(1e14, {-16}), -16e14);
}

TEST(Scoring, SeparatesCardsFromCategories) {
    // The cards of each row are given out of order and must come back with the combination first
    // and the highest suits leading.
    EXPECT_EQ(seperateCardAndCombine(hand("3d Qs Qc Qd Qh  5s 5h Tc Td Th  6s 6c 6h")),
              std::pair(cards(kStrong), std::vector{7, 6, 3}));
    EXPECT_EQ(seperateCardAndCombine(hand(kDragon)).second, std::vector{13});
}

}  // namespace
}  // namespace tresk

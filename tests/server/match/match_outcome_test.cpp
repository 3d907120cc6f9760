#include "server/match/match_outcome.h"

#include <gtest/gtest.h>

#include "server/match/jackpot_series.h"
#include "tests/rules/cards.h"

namespace tresk {
namespace {

// Each of these beats the ones before it in every row, for one point a row.
const CardList kFourth = cards("9h 9s 7d 4c 2c  8h 8s 6d 4d 2d  Js 7c 3c");
const CardList kThird = cards("Jh Js 7d 4c 2c  Th Ts 6d 4d 2d  Qs 7c 3c");
const CardList kSecond = cards("Qh Qs 7d 4c 2c  Jh Js 6d 4d 2d  Ks 7c 3c");
const CardList kFirst = cards("Kh Ks 7d 4c 2c  Qh Qs 6d 4d 2d  As 7c 3c");
const CardList kFoul = cards("8h 8s 6d 4d 2d  9h 9s 7d 4c 2c  Js 7c 3c");

TEST(MatchOutcome, ASweepIsDoubledOnlyAtAFullTableOfSoundHands) {
    const struct {
        std::vector<CardList> hands;
        std::vector<double> totals;
        std::optional<int> allWinSeat;
        std::vector<int> topSeats;
    } cases[] = {
        {{kFirst, kSecond, kThird, kFourth}, {360, 0, -120, -240}, 0, {0}},
        {{kThird, kSecond, kFirst, kFourth}, {-120, 0, 360, -240}, 2, {2}},
        {{kFirst, kSecond, kThird}, {120, 0, -120}, {}, {0}},
        {{kFirst, kSecond, kThird, kFoul}, {180, 60, -60, -180}, {}, {0}},
        {{kFoul, kFoul}, {0, 0}, {}, {0, 1}},
    };
    for (const auto& [hands, totals, allWinSeat, topSeats] : cases) {
        const MatchOutcome outcome = scoreMatch(hands, 10);
        std::vector<double> found;
        for (const SeatOutcome& seat : outcome.seats) found.push_back(seat.total);
        EXPECT_EQ(found, totals);
        EXPECT_EQ(outcome.allWinSeat, allWinSeat);
        EXPECT_EQ(outcome.topSeats, topSeats);
    }
}

TEST(JackpotSeries, FollowsWhoFinishesAloneOnTop) {
    using enum StreakChange;
    const struct {
        std::vector<int> topSeats;
        StreakChange change;
        std::optional<int> holder;
        int streak;
    } rounds[] = {
        {{0, 1}, Unchanged, {}, 0}, {{2}, Found, 2, 1},     {{1, 2}, Unchanged, 2, 1}, {{2}, Found, 2, 2},
        {{0}, Found, 0, 1},         {{1, 3}, Reset, {}, 0}, {{3}, Found, 3, 1},
    };
    JackpotSeries series;
    for (const auto& [topSeats, change, holder, streak] : rounds) {
        EXPECT_EQ(series.finishRound(topSeats), change);
        EXPECT_EQ(series.holder(), holder);
        EXPECT_EQ(series.streak(), streak);
        EXPECT_EQ(series.isWon(2), streak == 2);
        EXPECT_EQ(series.isWon(0), streak >= 1);
    }
    series.vacate(1);
    EXPECT_EQ(series.streak(), 1);
    series.vacate(3);
    EXPECT_EQ(series.holder(), std::nullopt);
}

}  // namespace
}  // namespace tresk

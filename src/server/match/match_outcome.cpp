/*
 * Compares every hand of a match with every other and sums the gold by seat. The hands are
 * classified first, then a seat that swept a full table is looked for, because the sweep changes
 * the worth of each pairing that seat is in. The top seats are read from the finished totals.
 */
#include "server/match/match_outcome.h"

#include <algorithm>

namespace tresk {
namespace {

constexpr int kFullTable = 4;

std::optional<int> findAllWinSeat(const std::vector<SeatOutcome>& seats) {
    if (seats.size() != kFullTable) return std::nullopt;
    for (int seat = 0; seat < kFullTable; ++seat) {
        const auto swept = std::ranges::count_if(seats, [&](const SeatOutcome& other) {
            return SvrHelper::isTotalWin(SvrHelper::compareHandCombineCards(seats[seat].hand, other.hand));
        });
        // The count includes the seat against itself, which ties and is no sweep, so 3 is the most
        // a seat can reach.
        if (swept == kFullTable - 1) return seat;
    }
    return std::nullopt;
}

std::vector<int> findTopSeats(const std::vector<SeatOutcome>& seats) {
    // With all totals at 0, every seat is on top.
    double largest = 0;
    for (const SeatOutcome& seat : seats) largest = std::max(largest, seat.total);
    std::vector<int> top;
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (seats[seat].total == largest) top.push_back(seat);
    }
    return top;
}

}  // namespace

MatchOutcome scoreMatch(const std::vector<CardList>& hands, double bet) {
    MatchOutcome outcome;
    auto& [seats, allWinSeat, topSeats] = outcome;
    for (const CardList& hand : hands) seats.push_back({.hand = SvrHelper::getHandCombines(hand)});
    allWinSeat = findAllWinSeat(seats);

    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        for (int other = 0; other < std::ssize(seats); ++other) {
            if (other == seat) continue;
            const ScoreList scores = SvrHelper::compareHandCombineCards(seats[seat].hand, seats[other].hand);
            // The factor works on both sides: a pairing worth 300 gold pays the sweeper 600 and
            // costs the loser 600.
            const double factor = allWinSeat == seat || allWinSeat == other ? kAllWinFactor : 1;
            seats[seat].total += SvrHelper::calculateMoneyForPlayer(bet, scores) * factor;
            if (seat == kPlayerSeat) seats[other].playerScores = scores;
        }
    }
    topSeats = findTopSeats(seats);
    return outcome;
}

}  // namespace tresk

#pragma once

#include <optional>
#include <vector>

#include "core/protocol.h"
#include "rules/scoring.h"

namespace tresk {

/// Winning every row at a table of four multiplies the gold from each opponent.
inline constexpr double kAllWinFactor = 2;

/// How one seat fared.
struct SeatOutcome {
    HandCombines hand;
    ScoreList playerScores;  ///< The player's scores against this seat; empty for the player's own.
    double total = 0;        ///< The gold won from all the others, before the prize multiplier.
};

/// Every hand of a match compared with every other.
struct MatchOutcome {
    std::vector<SeatOutcome> seats;
    std::optional<int> allWinSeat;
    std::vector<int> topSeats;  ///< Those with the largest total.
};

/// Scores the arranged hands, given by seat.
MatchOutcome scoreMatch(const std::vector<CardList>& hands, double bet);

}  // namespace tresk

/*
 * Keeps the streak of the seat that finishes alone on top: a holder missing from the top loses it,
 * while a holder who ties there keeps it without extending it.
 */
#include "server/match/jackpot_series.h"

#include <algorithm>

namespace tresk {

StreakChange JackpotSeries::finishRound(const std::vector<int>& topSeats) {
    const bool overtaken = holder_ && std::ranges::find(topSeats, *holder_) == topSeats.end();
    if (overtaken) dropStreak();
    // A new sole winner starts from the cleared streak at 1 and reports Found, not Reset.
    if (topSeats.size() != 1) return overtaken ? StreakChange::Reset : StreakChange::Unchanged;
    holder_ = topSeats.front();
    ++streak_;
    return StreakChange::Found;
}

void JackpotSeries::vacate(int seat) {
    if (holder_ == seat) dropStreak();
}

void JackpotSeries::dropStreak() {
    holder_.reset();
    streak_ = 0;
}

}  // namespace tresk

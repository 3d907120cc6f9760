#pragma once

#include <optional>
#include <vector>

namespace tresk {

/// What a round did to the streak.
enum class StreakChange {
    Unchanged,
    Found,  ///< One seat finished alone on top, and began or extended its streak.
    Reset,  ///< Others tied for the top, and the holder lost the streak.
};

/// The rounds played for one pot, which goes to the seat that finishes alone on top several times in a row.
class JackpotSeries {
public:
    void beginRound() { ++roundIndex_; }
    void collect(double fee) { pot_ += fee; }
    StreakChange finishRound(const std::vector<int>& topSeats);

    /// A streak does not pass to whoever takes the seat next.
    void vacate(int seat);

    /// A required streak below 1 counts as 1.
    bool isWon(int requiredStreak) const { return holder_ && streak_ >= requiredStreak; }

    double pot() const { return pot_; }
    int roundIndex() const { return roundIndex_; }
    std::optional<int> holder() const { return holder_; }
    int streak() const { return streak_; }

private:
    void dropStreak();

    double pot_ = 0;
    int roundIndex_ = 0;
    std::optional<int> holder_;
    int streak_ = 0;
};

}  // namespace tresk

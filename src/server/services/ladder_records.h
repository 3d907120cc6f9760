#pragma once

#include <string>
#include <vector>

#include "core/json.h"

namespace tresk {

/// The terms of the video-reward ladder from one player level up.
struct LadderTier {
    struct Prize {
        double chance = 0;
        int gold = 0;
    };

    int level = 0;
    int maxStep = 0;  ///< The number of ordinary steps; the step with this index is the lottery.
    int countDownTime = 0;
    int skippableStep = 0;  ///< The first step whose wait a video can skip.
    int maxRound = 0;
    std::vector<double> stepRewards;
    std::vector<Prize> lottery;

    static LadderTier read(const JsonValue& tier);

    /// Whether there is something to claim, and a reward for every ordinary step.
    bool isPlayable() const;
};

/// How far the player has climbed today. Times are seconds since the epoch.
struct LadderState {
    /// The value of `availableAt` after the day's last round.
    static constexpr double kClosed = -1;

    bool enable = false;
    double availableAt = 0;
    int currentStep = 0;
    int currentRound = 0;  ///< Rounds completed.
    bool currentStepSkipped = false;
    double lastClaimedAt = 0;

    /// A state without the time of its last claim counts as claimed now.
    static LadderState read(const JsonValue& state);

    std::string toString() const;
};

}  // namespace tresk

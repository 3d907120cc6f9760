#pragma once

#include <optional>

#include "server/services/ladder_records.h"

namespace tresk {

struct Ladder {
    LadderTier tier;
    LadderState state;
};

struct LadderClaim {
    double gold = 0;  ///< 0 when there was nothing to claim.
    bool isLottery = false;
};

/// The video-reward ladder: rounds of steps with a wait between them, each round ending in a lottery box.
namespace SvrTimeBonus {

bool isVideoRewardEnabled();

/// Chooses the tier for the player's level and starts the day's first round.
void initVideoRewardDatas();
/// Starts afresh when no ladder is stored or, if asked, when the last claim was on an earlier day. Nothing when even
/// that gives no ladder.
std::optional<Ladder> getVideoRewardData(bool resetOnNewDay);

/// Moves the ladder on; paying is left to the caller.
LadderClaim claimVideoRewardBonus();
/// Ends the wait for the current step. Nothing when that step's wait cannot be skipped.
std::optional<LadderState> skipVideoRewardStep();

/// When the player can next take a step, by waiting or by a video; `LadderState::kClosed` after the day's last round.
double getCurrentVideoRewardAvailableAt();
double getVideoRewardResetTime();

}  // namespace SvrTimeBonus
}  // namespace tresk

#pragma once

/// Gold to collect at intervals through the day. The wait and the reward grow with each claim of the day.
namespace tresk::SvrHourlyBonus {

/// What the next claim pays. The very first call starts the first wait.
double getCurrentHourlyBonus();
/// The time from which the next claim is allowed, in seconds since the epoch.
double getCurrentHourlyBonusCountDown();
/// Pays and starts the next wait; false, with nothing changed, while the wait is not over.
bool applyClaimHourlyReward();

}  // namespace tresk::SvrHourlyBonus

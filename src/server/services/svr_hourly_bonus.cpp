/*
 * Pays gold in steps through the day, with the current step, its end time and the day it belongs
 * to kept in the store. The stored index names both the wait that is running and the gold due at
 * its end. A claim checks the time, pays for the current step and then moves on to the next.
 */
#include "server/services/svr_hourly_bonus.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/encoded_storage.h"
#include "core/time.h"
#include "server/services/svr_log.h"
#include "server/services/svr_user_profile.h"

namespace tresk::SvrHourlyBonus {
namespace {

using namespace GameUtils;

constexpr std::string_view kIndexKey = "hourly_index";
constexpr std::string_view kNextTimeKey = "hourly_next_time";
constexpr std::string_view kDayStartKey = "hourly_start_time";

struct Reward {
    int waitMinutes;
    double gold;
};

/// The last one repeats for the rest of the day.
constexpr Reward kRewards[] = {{15, 50'000}, {15, 50'000}, {15, 100'000}, {15, 100'000}, {30, 200'000}, {30, 200'000}};
constexpr int kLastIndex = std::size(kRewards) - 1;
constexpr int kNotStarted = -1;

int storedIndex() {
    const int index = getIntegerForKeyUserDefault(kIndexKey, kNotStarted);
    // A damaged index becomes the last step, so lookups stay inside kRewards. The value -1 passes
    // through, and callers must deal with it before indexing.
    return index < kNotStarted || index > kLastIndex ? kLastIndex : index;
}

void toNextHourlyBonusReward() {
    const auto now = static_cast<double>(getCurrentTime());
    const auto dayStart = static_cast<double>(getStartTimeOfDay(now));
    // The day is compared only when moving on, so a step left from yesterday still pays its own
    // gold, and claiming it starts today at step 0.
    const bool sameDay = getDoubleForKeyUserDefault(kDayStartKey) == dayStart;
    const int index = sameDay ? std::min(storedIndex() + 1, kLastIndex) : 0;
    setIntegerForKeyUserDefault(kIndexKey, index);
    setDoubleForKeyUserDefault(kNextTimeKey, now + kRewards[index].waitMinutes * kSecondsPerMinute);
    setDoubleForKeyUserDefault(kDayStartKey, dayStart);
}

}  // namespace

double getCurrentHourlyBonus() {
    if (storedIndex() == kNotStarted) toNextHourlyBonusReward();
    return kRewards[storedIndex()].gold;
}

double getCurrentHourlyBonusCountDown() {
    const double next = std::max(0.0, std::trunc(getDoubleForKeyUserDefault(kNextTimeKey)));
    // A claim made while the clock ran ahead left a time further off than any wait; it counts, from now on, as the
    // full wait of the step that set it.
    const auto now = static_cast<double>(getCurrentTime());
    // On a step of 30 minutes, no end time may lie more than 1800 seconds ahead. An index of -1 is
    // measured by the first step.
    const double latest = now + kRewards[std::max(storedIndex(), 0)].waitMinutes * kSecondsPerMinute;
    if (next <= latest) return next;
    setDoubleForKeyUserDefault(kNextTimeKey, latest);
    return latest;
}

bool applyClaimHourlyReward() {
    if (getCurrentHourlyBonusCountDown() > static_cast<double>(getCurrentTime())) return false;
    // The payment must come before the move, or the gold of the next step would be paid.
    SvrUserProfile::setMoney(MoneyReason::kClaimHourlyReward, getCurrentHourlyBonus());
    toNextHourlyBonusReward();
    return true;
}

}  // namespace tresk::SvrHourlyBonus

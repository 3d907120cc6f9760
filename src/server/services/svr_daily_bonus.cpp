/*
 * Keeps a stored counter from 1 to 7 and turns it into gold, so day 3 is worth 300,000. Asking for
 * the amount changes nothing; callers advance or reset the counter themselves.
 */
#include "server/services/svr_daily_bonus.h"

#include <algorithm>

#include "core/encoded_storage.h"

namespace tresk::SvrDailyBonus {
namespace {

constexpr std::string_view kCounterKey = "log_in_bonus_counter";
constexpr int kFirstDay = 1;
constexpr int kLastDay = 7;
constexpr double kGoldPerDay = 100'000;

int counter() {
    // A stored value out of range is pulled in, as 12 to 7.
    return std::clamp(GameUtils::getIntegerForKeyUserDefault(kCounterKey, kFirstDay), kFirstDay, kLastDay);
}

}  // namespace

double getLogInBonusMoney() {
    return counter() * kGoldPerDay;
}

void toNextLogInBonusCounter() {
    GameUtils::setIntegerForKeyUserDefault(kCounterKey, std::min(counter() + 1, kLastDay));
}

void resetLogInBonusCounter() {
    GameUtils::setIntegerForKeyUserDefault(kCounterKey, kFirstDay);
}

}  // namespace tresk::SvrDailyBonus

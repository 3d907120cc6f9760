/*
 * Reads and writes the player's gold, name, avatar, match counts and log-in time in the store on
 * each call, keeping no copy in memory. Apart from the reset in initUserMoney, gold changes go
 * through setMoney, which adds a signed amount and logs the change that resulted. getLogInBonus
 * both pays the bonus and stamps the log-in time, so the next call measures the days away from
 * that stamp.
 */
#include "server/services/svr_user_profile.h"

#include <algorithm>
#include <cmath>

#include "core/encoded_storage.h"
#include "core/money.h"
#include "core/numbers.h"
#include "core/time.h"
#include "engine/storage/key_value_store.h"
#include "server/services/svr_daily_bonus.h"
#include "server/services/svr_level.h"
#include "server/services/svr_log.h"
#include "server/services/svr_welcome_back_bonus.h"

namespace tresk::SvrUserProfile {
namespace {

using namespace GameUtils;

constexpr std::string_view kMoneyKey = "user_money";
constexpr std::string_view kNameKey = "user_name";
constexpr std::string_view kAvatarKey = "user_avatar";
constexpr std::string_view kLastLogInKey = "last_login";
constexpr std::string_view kWinsKey = "user_win_match_count";
constexpr std::string_view kLossesKey = "user_lose_match_count";
constexpr std::string_view kVersionKey = "version_code";
constexpr std::string_view kInterferingAdsKey = "interfering_ads";

constexpr double kStartupBonus = 100'000;
// The default when no log-in time is stored. It differs from a stored 0, which gets no bonus at
// all.
constexpr double kNeverLoggedIn = -1;

struct Room {
    int city;
    int seats;
    std::string_view matchCountKey;
};

// The only cities with seats and match counts; other ids get 0 from the getters. Cities 3 and 4
// both seat four but are counted separately.
constexpr Room kRooms[] = {
    {1, 2, "match_count_2"},
    {2, 3, "match_count_3"},
    {3, 4, "match_count_4"},
    {4, 4, "match_count_jackpot"},
};

// The pointer leads into the constant table, so it stays valid; null means an unknown city.
const Room* findRoom(int city) {
    const Room* room = std::ranges::find(kRooms, city, &Room::city);
    return room == std::end(kRooms) ? nullptr : room;
}

// A welcome-back bonus takes the place of the daily one, and the daily counter does not move on
// that day.
LogInBonus payReturningPlayer(double daysAway) {
    const WelcomeBackStep step = SvrWelcomeBackBonus::getWelcomeBackBonus(SvrLevel::getLevel(), daysAway);
    if (step.gold > 0) {
        setMoney(MoneyReason::kWelcomeBackBonus, step.gold);
        return {.kind = LogInBonus::Kind::WelcomeBack, .amount = step.gold, .daysAway = step.days};
    }
    if (daysAway < 1) return {};

    // Read before the counter moves on, because the same call then gives the next bonus, which is
    // returned as nextAmount.
    const double amount = SvrDailyBonus::getLogInBonusMoney();
    SvrDailyBonus::toNextLogInBonusCounter();
    setMoney(MoneyReason::kDailyBonus, amount);
    return {.kind = LogInBonus::Kind::Daily, .amount = amount, .nextAmount = SvrDailyBonus::getLogInBonusMoney()};
}

}  // namespace

void initUserMoney() {
    setDoubleForKeyUserDefault(kMoneyKey, 0);
}

double getMoney() {
    return unifyMoneyValue(getDoubleForKeyUserDefault(kMoneyKey));
}

// The amount is a change, not a new balance: a purchase passes a negative number.
void setMoney(std::string_view reason, double amount) {
    // A stored NaN would turn each later sum into NaN as well.
    if (std::isnan(amount)) return;
    const double before = getMoney();
    const double after = unifyMoneyValue(before + amount);
    setDoubleForKeyUserDefault(kMoneyKey, after);
    // Logs the difference between the balances rather than the requested amount, as
    // unifyMoneyValue may alter the sum. Spending is logged as a negative number, so going from
    // 500 to 300 logs -200, and an unchanged balance logs nothing.
    if (after > before) SvrLog::addEarnMoney(reason, after - before);
    if (after < before) SvrLog::addSpendMoney(reason, after - before);
}

LogInBonus getLogInBonus() {
    const auto now = static_cast<double>(getCurrentTime());
    // Must be read before the next line overwrites it with the current time.
    const double last = getDoubleForKeyUserDefault(kLastLogInKey, kNeverLoggedIn);
    setDoubleForKeyUserDefault(kLastLogInKey, now);

    const double daysAway = dayDiff(now, last);
    // A gap of 1 day keeps the run of daily bonuses, and a gap of 2 ends it. This comes before the
    // payment, whose amount depends on the counter.
    if (daysAway > 1) SvrDailyBonus::resetLogInBonusCounter();

    if (last == kNeverLoggedIn) {
        setMoney(MoneyReason::kStartupBonus, kStartupBonus);
        return {.kind = LogInBonus::Kind::FirstStart, .amount = kStartupBonus};
    }
    return last == 0 ? LogInBonus() : payReturningPlayer(daysAway);
}

std::string getName() {
    // Name and avatar use engine::store() directly, while the other values here go through the
    // GameUtils helpers; getter and setter must stay on the same path.
    return engine::store().getString(kNameKey, kDefaultUserName);
}

void setName(std::string_view name) {
    engine::store().setString(kNameKey, name);
}

std::string getAvatar() {
    return engine::store().getString(kAvatarKey, kDefaultUserAvatar);
}

void setAvatar(std::string_view path) {
    engine::store().setString(kAvatarKey, path);
}

int getNumberPlayer(int city) {
    const Room* room = findRoom(city);
    return room ? room->seats : 0;
}

// An unknown city is ignored. The sum is kept as a double, so it can pass the int range, and
// getMatchCount limits it on reading.
void addMatchCount(int city, int count) {
    if (const Room* room = findRoom(city)) {
        setDoubleForKeyUserDefault(room->matchCountKey, getDoubleForKeyUserDefault(room->matchCountKey) + count);
    }
}

int getMatchCount(int city) {
    const Room* room = findRoom(city);
    return room ? saturate(getDoubleForKeyUserDefault(room->matchCountKey)) : 0;
}

int getTotalMatchCount() {
    int total = 0;
    // Stops at the int limit instead of wrapping round when the rooms' counts add up to more.
    for (const Room& room : kRooms) total = saturatingAdd(total, getMatchCount(room.city));
    return total;
}

int getCountWinMatchUser() {
    return getIntegerForKeyUserDefault(kWinsKey, 0);
}

void setCountWinMatchUser(int count) {
    setIntegerForKeyUserDefault(kWinsKey, count);
}

int getCountLoseMatchUser() {
    return getIntegerForKeyUserDefault(kLossesKey, 0);
}

void setCountLoseMatchUser(int count) {
    setIntegerForKeyUserDefault(kLossesKey, count);
}

int getVersionCode() {
    return getIntegerForKeyUserDefault(kVersionKey, 0);
}

void setVersionCode(int versionCode) {
    setIntegerForKeyUserDefault(kVersionKey, versionCode);
}

bool getInterferingAdsEnable() {
    // Enabled when nothing is stored; any stored number other than 1 disables it.
    return getIntegerForKeyUserDefault(kInterferingAdsKey, 1) == 1;
}

}  // namespace tresk::SvrUserProfile

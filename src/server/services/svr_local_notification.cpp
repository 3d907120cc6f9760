/*
 * Builds the list of reminders from published entries and the state of the bonuses. Each entry
 * names a kind of bonus, which yields the moments when that bonus is ready, and each moment is
 * paired with one of the entry's types. Moments that are past or outside the entry's hours are
 * dropped. The rest are sorted by delay and then spread out to keep a least gap.
 */
#include "server/services/svr_local_notification.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/json.h"
#include "core/numbers.h"
#include "core/time.h"
#include "server/services/svr_hourly_bonus.h"
#include "server/services/svr_level.h"
#include "server/services/svr_time_bonus.h"
#include "server/services/svr_welcome_back_bonus.h"

namespace tresk::SvrLocalNotification {
namespace {

using namespace GameUtils;
using namespace JsonHelper;
using Times = std::vector<double>;

/// A reminder comes a little after its bonus, so that the bonus is sure to be there.
constexpr double kGraceSeconds = 15;

double startOfNextDay(double now) {
    return static_cast<double>(getStartTimeOfNextDay(now));
}

/// The member is spelt this way in the data that operators publish.
bool suitsAppVersion(const JsonValue& data) {
    return s_versionCode >= getInt(data, "verison", 1);
}

Times laterToday(double readyAt, double now) {
    // The grace time counts towards the limit: a bonus ready ten seconds before midnight gets no
    // reminder, as its reminder would fall on the next day. The grace itself is added later, in
    // addNotifications.
    const bool pending = readyAt > now && readyAt + kGraceSeconds < startOfNextDay(now);
    return pending ? Times{readyAt} : Times{};
}

// Each kind of reminder: the moments at which its bonus becomes ready.

Times getLocalNotificationDailyBonus(double now, double timeOfDay) {
    // The time of day is in seconds, so 32400 means tomorrow at 9:00. Zero, which is also the
    // default, means no reminder.
    return timeOfDay > 0 ? Times{startOfNextDay(now) + timeOfDay} : Times{};
}

Times getLocalNotificationHourlyBonus(double now) {
    return laterToday(SvrHourlyBonus::getCurrentHourlyBonusCountDown(), now);
}

Times getLocalNotificationTimeBonus(double now) {
    const std::optional<Ladder> ladder = SvrTimeBonus::getVideoRewardData(true);
    // A ladder closed for the day has an availableAt of -1, which laterToday drops as already
    // past.
    return ladder && ladder->state.enable ? laterToday(ladder->state.availableAt, now) : Times{};
}

Times getLocalNotificationWelcomeBack(double now, double timeOfDay) {
    if (!SvrWelcomeBackBonus::isWelcomeBackEnable()) return {};
    Times times;
    for (const WelcomeBackStep& step : SvrWelcomeBackBonus::getWelcomeBackBonus(SvrLevel::getLevel())) {
        // Day 1 is tomorrow, so a step of 3 days with a time of 36000 falls two days after
        // tomorrow at 10:00.
        times.push_back(startOfNextDay(now) + timeOfDay + (step.days - 1.0) * kSecondsPerDay);
    }
    return times;
}

/// The moments that an entry has something to announce, one for each of its notifications.
Times occasionsOf(const JsonValue& entry, double now) {
    const std::string content = getString(entry, "content_type");
    const double timeOfDay = getDouble(entry, "delay_time", 0);
    if (content == "daily_bonus") return getLocalNotificationDailyBonus(now, timeOfDay);
    if (content == "time_bonus") return getLocalNotificationTimeBonus(now);
    if (content == "hourly_bonus") return getLocalNotificationHourlyBonus(now);
    if (content == "welcome_back") return getLocalNotificationWelcomeBack(now, timeOfDay);
    return {};
}

bool isValidTime(const JsonValue& entry, double time) {
    const Times window = toDoubles(getValue(entry, "valid_time"));
    const double timeOfDay = time - static_cast<double>(getStartTimeOfDay(time));
    // Both ends of the window are included. Anything but exactly two numbers means no limit, and a
    // window whose start is after its end lets nothing through.
    return window.size() != 2 || (timeOfDay >= window[0] && timeOfDay <= window[1]);
}

void addNotifications(std::vector<LocalNotification>& list, const JsonValue& entry, double now) {
    const std::vector<std::string> types = toStrings(getValue(entry, "type"));
    // An entry whose count of types differs from its stated number is skipped whole, since types
    // and moments are paired by position.
    if (!suitsAppVersion(entry) || std::ssize(types) != getInt(entry, "number", 0)) return;

    const Times occasions = occasionsOf(entry, now);
    // Surplus moments or types have no partner and are left out.
    for (std::size_t i = 0; i < std::min(occasions.size(), types.size()); ++i) {
        const double fireTime = std::trunc(occasions[i] + kGraceSeconds);
        if (fireTime <= now || !isValidTime(entry, fireTime)) continue;
        // An entry takes a run of ids from its own: id 100 with three types can use 100 to 102.
        // The ids of other entries must stay clear of that run, and a skipped moment leaves its id
        // unused.
        list.push_back({.id = saturatingAdd(getInt(entry, "id", -1), static_cast<int>(i)),
                        .name = getString(entry, "name"),
                        .type = types[i],
                        .title = convertValueToString(getValue(entry, "title")),
                        .message = convertValueToString(getValue(entry, "message")),
                        .image = getString(entry, "image"),
                        .delayTime = fireTime - now,
                        .fireTime = fireTime});
    }
}

}  // namespace

std::vector<LocalNotification> getLocalNotificationData() {
    const JsonValue data = getRemoteDocument("function_local_notification", "list_notifications.json");
    // This check covers the whole document; each entry is also checked on its own.
    if (!suitsAppVersion(data)) return {};

    const auto now = static_cast<double>(getCurrentTime());
    std::vector<LocalNotification> list;
    for (const JsonValue& entry : getArray(data, "notifications")) addNotifications(list, entry, now);

    // The sort is stable, so reminders with equal delays stay in published order.
    std::ranges::stable_sort(list, {}, &LocalNotification::delayTime);
    const int leastGap = getInt(data, "delay", 1);
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Each delay builds on the one already moved before it, so the sort has to come first.
        // With a gap of 10, delays of 100, 100 and 105 become 100, 110 and 120.
        list[i].delayTime = std::max(list[i].delayTime, list[i - 1].delayTime + leastGap);
    }
    return list;
}

}  // namespace tresk::SvrLocalNotification

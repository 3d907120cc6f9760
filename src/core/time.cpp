/*
 * Converts between clock readings and days of the local calendar. Times are first cut to a bounded
 * whole number of seconds; `dayNumber` maps them to a day, and `firstSecondOf` searches that same
 * mapping backwards, so the starts of days agree with `isInSameDay`.
 */
#include "core/time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "engine/director.h"

namespace tresk::GameUtils {
namespace {

/// Three million years either way: far inside what the system's calendar converts.
constexpr std::int64_t kFarthestTime = 100'000'000'000'000;

std::int64_t wholeSeconds(double time) {
    return std::clamp(saturate<std::int64_t>(time), -kFarthestTime, kFarthestTime);
}

/// Days from 1 January 1970 to the local date.
double dayNumber(double time) {
    // The offset is added before the division, so that the number changes at local midnight.
    // Rounding down rather than toward zero keeps times before 1970 apart: at offset 0, second -1
    // falls on day -1, not 0.
    return std::floor(static_cast<double>(wholeSeconds(time) + toLocalTime(time).tm_gmtoff) / kSecondsPerDay);
}

/// Found by bisection, since a change of the clocks can skip 00:00 or bring it twice.
std::int64_t firstSecondOf(double day) {
    // Zone offsets stay under a day, so two days either side enclose the start: day 1 is sought
    // between -86400 and 259200.
    std::int64_t before = saturate<std::int64_t>((day - 2) * kSecondsPerDay);
    std::int64_t within = saturate<std::int64_t>((day + 2) * kSecondsPerDay);
    // `before` stays on an earlier date and `within` on `day` or later, until they are neighbours.
    while (within - before > 1) {
        const std::int64_t middle = before + (within - before) / 2;
        (dayNumber(static_cast<double>(middle)) < day ? before : within) = middle;
    }
    return within;
}

}  // namespace

std::int64_t getCurrentTime() {
    return wholeSeconds(engine::wallClock());
}

std::tm toLocalTime(double time) {
    const std::time_t seconds = wholeSeconds(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

bool isInSameDay(double a, double b) {
    return dayDiff(a, b) == 0;
}

double dayDiff(double later, double earlier) {
    return dayNumber(later) - dayNumber(earlier);
}

std::int64_t getStartTimeOfDay(double time) {
    return firstSecondOf(dayNumber(time));
}

std::int64_t getStartTimeOfNextDay(double time) {
    return firstSecondOf(dayNumber(time) + 1);
}

std::string getTimeTextFromNumber(double seconds, std::string_view prefix, std::string_view suffix) {
    const std::int64_t total = wholeSeconds(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}{}", prefix, total / kSecondsPerHour,
                       total % kSecondsPerHour / kSecondsPerMinute, total % kSecondsPerMinute, suffix);
}

}  // namespace tresk::GameUtils

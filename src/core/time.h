#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace tresk {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A time is whole seconds since the epoch, and a day is a date of the local calendar. Any double is accepted.
namespace GameUtils {

std::int64_t getCurrentTime();
std::tm toLocalTime(double time);

bool isInSameDay(double a, double b);
/// Calendar days from the date of `earlier` to that of `later`; the time of day plays no part.
double dayDiff(double later, double earlier);
/// The first second of the day, also where the clocks change on it.
std::int64_t getStartTimeOfDay(double time);
std::int64_t getStartTimeOfNextDay(double time);

/// "01:02:05". The hours do not wrap.
std::string getTimeTextFromNumber(double seconds, std::string_view prefix = {}, std::string_view suffix = {});

}  // namespace GameUtils
}  // namespace tresk

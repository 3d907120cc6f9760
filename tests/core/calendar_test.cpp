/*
 * Checks the local calendar functions: day differences, the same-day test and the midnights around
 * a given time. Each zone is written as a POSIX rule and put into TZ, while the expected moments
 * are built in UTC, independently of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/time.h"

namespace tresk {
namespace {

using namespace GameUtils;

// TZ belongs to the whole process, so the fixture puts it back for later tests. The optional tells
// an unset variable from an empty one.
class Calendar : public testing::Test {
protected:
    Calendar() {
        if (const char* zone = std::getenv("TZ")) ownZone_ = zone;
    }
    ~Calendar() override {
        ownZone_ ? setenv("TZ", ownZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    static void setZone(const char* rule) {
        setenv("TZ", rule, 1);
        // The C library keeps the zone it has read; without this call a changed TZ might go
        // unnoticed.
        tzset();
    }
    static double utc(int year, int month, int day, int hour, int minute = 0) {
        std::tm date{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
        return static_cast<double>(timegm(&date));
    }

private:
    std::optional<std::string> ownZone_;
};

TEST_F(Calendar, DaysAreCountedByLocalDate) {
    setZone("ICT-7");
    for (const int year : {2023, 2024}) {
        // In POSIX rules the sign is reversed, so ICT-7 is seven hours ahead of UTC and 17:00 UTC
        // is local midnight of 1 January. The years have 365 and 366 days, which catches
        // differences taken from the day of the year alone.
        const double newYear = utc(year, 12, 31, 17);
        EXPECT_EQ(dayDiff(newYear, newYear - 1), 1);
        EXPECT_EQ(dayDiff(newYear - 1, newYear), -1);
        EXPECT_TRUE(isInSameDay(newYear, newYear + 86'399.9));
        // Only 49 hours, but from 31 December 23:00 to 3 January 00:00, so three dates apart.
        EXPECT_EQ(dayDiff(newYear + 48 * 3600, newYear - 3600), 3);
    }
    EXPECT_FALSE(isInSameDay(utc(2025, 5, 1, 0), utc(2026, 5, 1, 0)));
}

TEST_F(Calendar, MidnightsAreTrueOnTheDaysWhenTheClocksChange) {
    constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    // Its clocks skip midnight in March, and pass it twice in November.
    constexpr const char* kHavana = "CST5CDT,M3.2.0/0,M11.1.0/1";
    const struct {
        const char* zone;
        double start;
        int hours;
    } days[] = {
        {kBerlin, utc(2026, 3, 27, 23), 24}, {kBerlin, utc(2026, 3, 28, 23), 23}, {kBerlin, utc(2026, 10, 24, 22), 25},
        {kHavana, utc(2026, 3, 7, 5), 24},   {kHavana, utc(2026, 3, 8, 5), 23},   {kHavana, utc(2026, 11, 1, 4), 25},
    };
    for (const auto& [zone, start, hours] : days) {
        setZone(zone);
        const double end = start + hours * 3600;
        // The 5400 s matter in Havana in November: one hour after the first midnight the clock
        // returns to 00:00, so this is the second 00:30. The day must still start at the first
        // midnight.
        for (const double time : {start, start + 5400, start + 12 * 3600, end - 1}) {
            EXPECT_EQ(getStartTimeOfDay(time), start) << zone << ' ' << time - start;
            EXPECT_EQ(getStartTimeOfNextDay(time), end) << zone << ' ' << time - start;
        }
    }
}

TEST_F(Calendar, AbsurdTimesKeepTheirOrder) {
    // Infinity, NaN and huge values fit no calendar date, yet comparisons must still come out the
    // right way round.
    EXPECT_GT(dayDiff(HUGE_VAL, 1e9), 0);
    EXPECT_LT(dayDiff(-1e300, std::nan("")), 0);
    EXPECT_GT(getStartTimeOfNextDay(1e300), getStartTimeOfDay(1e300));
}

}  // namespace
}  // namespace tresk

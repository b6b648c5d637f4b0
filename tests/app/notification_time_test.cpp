/*
 * Checks getNotificationTime(), which gives the seconds from a Unix time to the next weekly moment
 * in UTC, set by week day, hour and minute. Week days count from Monday as 0. The result is 0 at
 * the very moment and at most one second less than a week. A table pins chosen cases, and a sweep
 * over a week tests the bounds and the target itself.
 */
#include "app/notification_time.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

// 2026-12-21 was a Monday.
constexpr std::int64_t monday = 1797811200;
constexpr std::int64_t wednesday = monday + 2 * secondsPerDay;

struct Case {
    const char* what;
    std::int64_t time;
    int weekDay, hours, minutes;
    std::int64_t expected;
};

TEST(NotificationTime, SecondsUntilTheNextWeeklyMoment) {
    // One case traced: from Saturday 01:00 it is four days to Wednesday 01:00 and nine hours more
    // to 10:00.
    const Case cases[] = {
        {"an hour before Wednesday 10:00", wednesday + 9 * 3600, 2, 10, 0, 3600},
        {"exactly at the moment", wednesday + 10 * 3600, 2, 10, 0, 0},
        {"one second after: next week", wednesday + 10 * 3600 + 1, 2, 10, 0, secondsPerWeek - 1},
        {"Monday midnight to Wednesday 10:00", monday, 2, 10, 0, 2 * secondsPerDay + 10 * 3600},
        {"Monday midnight to Friday 12:00", monday, 4, 12, 0, 4 * secondsPerDay + 12 * 3600},
        {"Saturday to next Wednesday", monday + 5 * secondsPerDay + 3600, 2, 10, 0,
         4 * secondsPerDay + 9 * 3600},
        {"minutes count", monday, 0, 0, 30, 1800},
        {"the epoch was a Thursday", 0, 3, 0, 0, 0},
        {"hours and minutes omitted", monday + 1, 0, 0, 0, secondsPerWeek - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getNotificationTime(c.time, c.weekDay, c.hours, c.minutes), c.expected) << c.what;
    }
}

TEST(NotificationTime, AlwaysWithinOneWeek) {
    // A step of 3607 seconds shifts the time within the hour at each sample, so the week is not
    // tried at whole hours only.
    for (std::int64_t time = monday; time < monday + secondsPerWeek; time += 3607) {
        for (int day = 0; day < 7; ++day) {
            auto seconds = getNotificationTime(time, day, 10, 0);
            ASSERT_GE(seconds, 0);
            ASSERT_LT(seconds, secondsPerWeek);
            // The target is on the right week day at 10:00 UTC.
            auto target = time + seconds;
            ASSERT_EQ(target % secondsPerDay, 10 * 3600);
            // Day 0 of the epoch was a Thursday, which is 3 here. For monday, 1797811200 / 86400 =
            // 20808 and (20808 + 3) % 7 = 0.
            ASSERT_EQ(((target / secondsPerDay) + 3) % 7, day);
        }
    }
}

}  // namespace
}  // namespace qs

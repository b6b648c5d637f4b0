#include "app/notification_time.h"

namespace qs {

namespace {

// Floor division and modulo, so that times before 1970 still land on the right day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

}  // namespace

std::int64_t getNotificationTime(std::int64_t time, int weekDay, int hours, int minutes) {
    std::int64_t secondsOfDay = floorMod(time, secondsPerDay);
    // Day 0 of this count, 1970-01-01, was a Thursday.
    std::int64_t dayNumber = floorMod(floorDiv(time, secondsPerDay), 7);
    std::int64_t delta = hours * 3600 + minutes * 60 - secondsOfDay;
    // +11 turns the Thursday-based count into a Monday-based week day.
    std::int64_t days = floorMod(weekDay - dayNumber + 11, 7);
    std::int64_t result = days * secondsPerDay + delta;
    if (result < 0) {
        result += secondsPerWeek;
    }
    return result;
}

}  // namespace qs

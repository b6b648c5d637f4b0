#pragma once

#include <cstdint>

namespace qs {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t secondsPerWeek = 604800;

// Seconds from `time` (UTC seconds since 1970-01-01) to the next moment on
// week day `weekDay` (0 Monday .. 6 Sunday) at hours:minutes UTC; 0 exactly
// at that moment, always below one week.
std::int64_t getNotificationTime(std::int64_t time, int weekDay, int hours = 0, int minutes = 0);

}  // namespace qs

/*
 * Measures whole milliseconds on the steady clock since the RealClock was made; the nanosecond
 * difference is divided last, dropping the fraction.
 */
#include "runtime/clock.h"

#include <chrono>

namespace qs {

namespace {
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : originNs(steadyNs()) {}

std::int64_t RealClock::nowMs() const { return (steadyNs() - originNs) / 1'000'000; }

}  // namespace qs

/*
 * Counts a fixed total up in shrinking steps until nothing is left.
 */
#include "client/count_up.h"

namespace qs {

std::optional<CountUp::Step> CountUp::step() {
    if (counted == total) {
        return std::nullopt;
    }
    Step shown{counted, false};
    const std::int64_t rest = total - counted;
    // Rounding up takes at least 1: with 100 left, a ninth is 12.
    counted += (rest + divisor - 1) / divisor;
    if (!fast && static_cast<double>(counted) >= fastShare * static_cast<double>(total)) {
        fast = true;
        shown.switchToFast = true;
    }
    return shown;
}

}  // namespace qs

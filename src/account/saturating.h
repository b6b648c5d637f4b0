#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qs {

// Money is held in 32-bit integers; sums are formed in 64 bits and pinned to
// the 32-bit range instead of wrapping, so an absurd balance stays absurdly
// large rather than turning negative.
inline std::int32_t saturateToInt32(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// a + b for 64-bit values, pinned to the 64-bit range.
inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (b > 0 && a > Limits::max() - b) {
        return Limits::max();
    }
    if (b < 0 && a < Limits::min() - b) {
        return Limits::min();
    }
    return a + b;
}

}  // namespace qs

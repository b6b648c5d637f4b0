/*
 * Scales unit draws to integer ranges and makes seeds from system entropy.
 */
#include "account/random_source.h"

#include <cmath>

namespace qs {

int RandomSource::randRange(int min, int max, bool plain) {
    // Computed in double, so a wide range cannot overflow int.
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    return static_cast<int>(std::floor(rand(plain) * span)) + min;
}

std::uint64_t randomSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace qs

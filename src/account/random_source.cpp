#include "account/random_source.h"

#include <bit>
#include <cmath>

namespace qs {

namespace {

// An odd increment from a mixed value: one whose bits change too seldom from
// one to the next (a run of ones, a run of zeros) would step the keys in a
// pattern the mix shows, so those are spread first.
std::uint64_t oddIncrement(std::uint64_t mixed) {
    const std::uint64_t odd = mixed | 1U;
    return std::popcount(odd ^ (odd >> 1)) < 24 ? odd ^ 0xAAAAAAAAAAAAAAAAULL : odd;
}

}  // namespace

RandomSource::RandomSource(std::uint64_t seed, std::uint64_t stream) : plainKey(seed) {
    if (stream == 0) {
        return;
    }
    // For one stream number the seed goes through a bijection, so its streams
    // never share a start or a step; two stream numbers could only meet at one
    // pair of seeds that the mix scatters across all 2^64.
    const std::uint64_t key = mix(seed ^ mix(stream * step));
    plainKey = key;
    increment = oddIncrement(mix(key + step));
}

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

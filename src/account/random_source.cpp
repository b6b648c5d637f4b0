#include "account/random_source.h"

#include <cmath>

namespace qs {

RandomSource::RandomSource(std::uint64_t seed) : engine(seed) { pool.reserve(poolSize); }

double RandomSource::fresh() {
    // The top 53 bits make every double in [0, 1) on a 2^-53 grid equally likely.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

void RandomSource::refill() {
    for (std::size_t i = 0; i < poolSize; ++i) {
        pool.push_back(fresh());
    }
    ++refills;
}

double RandomSource::rand(bool plain) {
    if (plain) {
        return fresh();
    }
    if (pool.empty()) {
        refill();
    }
    const double value = pool.back();
    pool.pop_back();
    return value;
}

int RandomSource::randRange(int min, int max, bool plain) {
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    return static_cast<int>(std::floor(rand(plain) * span)) + min;
}

std::uint64_t randomSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace qs

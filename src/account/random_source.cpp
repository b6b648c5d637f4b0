#include "account/random_source.h"

#include <cmath>

namespace qs {

namespace {

std::uint64_t rotateLeft(std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

}  // namespace

RandomSource::Generator::Generator(std::uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (std::uint64_t& word : state) {
        seed += 0x9E3779B97F4A7C15ULL;
        std::uint64_t mixed = seed;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        word = mixed ^ (mixed >> 31);
    }
}

std::uint64_t RandomSource::Generator::operator()() {
    const std::uint64_t result = rotateLeft(state[1] * 5, 7) * 9;
    const std::uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = rotateLeft(state[3], 45);
    return result;
}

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

double RandomSource::refillAndTake() {
    refill();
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

#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace qs {

// Uniform random numbers from two sources: plain draws come fresh from the
// generator; pooled draws take the last value of a pool that is refilled with
// exactly poolSize fresh values whenever it runs empty. The outcome decisions
// use pooled draws, everything else plain ones. One instance per thread of
// play: the application shares one, each simulator thread owns its own.
//
// The generator is counter based (splitmix64 of a running counter), so the
// n-th fresh value can be computed on its own. A refill therefore only
// reserves the next poolSize counters, and a pooled draw computes the value of
// the highest counter still reserved: exactly the values a stored pool would
// hand out, without writing and reading back 800 kB per refill.
class RandomSource {
public:
    static constexpr std::size_t poolSize = 100000;

    explicit RandomSource(std::uint64_t seed) : seed(seed) {}

    // Uniform in [0, 1).
    double rand(bool plain = true) {
        if (plain) {
            return toUnit(valueAt(counter++));
        }
        if (poolLeft == 0) {
            refill();
        }
        --poolLeft;
        return toUnit(valueAt(poolStart + poolLeft));
    }

    // Uniform integer in min..max: floor(rand(plain) * (max - min + 1)) + min.
    int randRange(int min, int max, bool plain = true);

    std::size_t poolRefills() const { return refills; }
    std::size_t poolRemaining() const { return poolLeft; }

private:
    std::uint64_t valueAt(std::uint64_t index) const {
        std::uint64_t mixed = seed + (index + 1) * 0x9E3779B97F4A7C15ULL;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        return mixed ^ (mixed >> 31);
    }
    // The top 53 bits make every double in [0, 1) on a 2^-53 grid equally likely.
    static double toUnit(std::uint64_t value) { return static_cast<double>(value >> 11) * 0x1.0p-53; }
    void refill();

    std::uint64_t seed;
    std::uint64_t counter = 0;    // index of the next fresh value
    std::uint64_t poolStart = 0;  // index of the pool's first (last drawn) value
    std::size_t poolLeft = 0;
    std::size_t refills = 0;
};

// A seed from the system's entropy, for runs that need not be reproduced.
std::uint64_t randomSeed();

}  // namespace qs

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
// The generator is counter based (splitmix64 of seed + n x step for the n-th
// fresh value of a seed's plain sequence), so any fresh value can be computed on its own. A refill
// therefore only reserves the next poolSize keys, and a pooled draw mixes the
// highest key still reserved: exactly the values a stored pool would hand
// out, without writing and reading back 800 kB per refill.
//
// Streams: stream 0 of a seed is the seed's plain sequence. Any other
// stream's keys start at a mix of the seed and the stream number and advance
// by an increment drawn from the same mix, so every (seed, stream) pair walks
// the cycle of keys with a step of its own: two streams with different steps
// can meet at a key now and then but never run along each other, however
// close their seeds or numbers. The simulator gives each of its threads a
// stream of its own.
class RandomSource {
public:
    static constexpr std::size_t poolSize = 100000;

    explicit RandomSource(std::uint64_t seed) : plainKey(seed) {}
    RandomSource(std::uint64_t seed, std::uint64_t stream);

    // Uniform in [0, 1).
    double rand(bool plain = true) { return toUnit(mix(nextKey(plain))); }

    // floor(rand(plain) * count), the draw of an index below count. The value
    // is a multiple of 2^-53, so value x count and the 53 bits times
    // (count x 2^-53) are the same exact product, rounded once: one
    // multiplication less, and none at all once a caller's loop holds the scale.
    int randBelow(int count, bool plain) {
        return static_cast<int>(static_cast<double>(mix(nextKey(plain)) >> 11) * (count * 0x1.0p-53));
    }

    // Uses up the value a draw would take without computing it (a draw whose
    // result is known, such as one over a range of one).
    void skip(bool plain) { nextKey(plain); }

    // Uniform integer in min..max: floor(rand(plain) * (max - min + 1)) + min.
    int randRange(int min, int max, bool plain = true);

    std::size_t poolRefills() const { return refills; }
    std::size_t poolRemaining() const { return poolLeft; }

    // The n-th fresh value of a seed's plain sequence has the key seed + n x step.
    static constexpr std::uint64_t step = 0x9E3779B97F4A7C15ULL;

    // The key of the next fresh value (reserved ones skipped), and how far each moves the keys on.
    std::uint64_t nextFreshKey() const { return plainKey + increment; }
    std::uint64_t keyStep() const { return increment; }

private:

    std::uint64_t nextKey(bool plain) {
        if (plain) {
            plainKey += increment;
            return plainKey;
        }
        if (poolLeft == 0) {
            refill();
        }
        --poolLeft;
        poolKey -= increment;
        return poolKey;
    }
    static std::uint64_t mix(std::uint64_t key) {
        key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ULL;
        key = (key ^ (key >> 27)) * 0x94D049BB133111EBULL;
        return key ^ (key >> 31);
    }
    // The top 53 bits make every double in [0, 1) on a 2^-53 grid equally likely.
    static double toUnit(std::uint64_t value) { return static_cast<double>(value >> 11) * 0x1.0p-53; }
    // The pool is the next poolSize fresh keys, handed out from the highest
    // down; the key past the highest starts the countdown. Inline, so that a
    // loop of draws keeps the keys in registers.
    void refill() {
        plainKey += poolSize * increment;
        poolKey = plainKey + increment;
        poolLeft = poolSize;
        ++refills;
    }

    std::uint64_t plainKey;     // key of the last fresh value handed out or reserved
    std::uint64_t increment = step;  // odd, so that the keys go round the whole cycle
    std::uint64_t poolKey = 0;  // key of the last pooled value handed out
    std::size_t poolLeft = 0;
    std::size_t refills = 0;
};

// A seed from the system's entropy, for runs that need not be reproduced.
std::uint64_t randomSeed();

}  // namespace qs

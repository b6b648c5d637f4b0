#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace qs {

// Uniform random numbers from two sources: plain draws come fresh from the
// generator; pooled draws take the last value of a pool that is refilled with
// exactly poolSize fresh values whenever it runs empty. The outcome decisions
// use pooled draws, everything else plain ones. One instance per thread of
// play: the application shares one, each simulator thread owns its own.
class RandomSource {
public:
    static constexpr std::size_t poolSize = 100000;

    explicit RandomSource(std::uint64_t seed);

    // Uniform in [0, 1). Inline, as the outcome search makes tens of pooled
    // draws per screen.
    double rand(bool plain = true) {
        if (plain || pool.empty()) {
            return plain ? fresh() : refillAndTake();
        }
        const double value = pool.back();
        pool.pop_back();
        return value;
    }

    // Uniform integer in min..max: floor(rand(plain) * (max - min + 1)) + min.
    int randRange(int min, int max, bool plain = true);

    std::size_t poolRefills() const { return refills; }
    std::size_t poolRemaining() const { return pool.size(); }

private:
    // xoshiro256**: fast, with a long period and good equidistribution; the
    // outcome search draws tens of values per screen, so the generator's cost
    // is most of a spin's.
    class Generator {
    public:
        explicit Generator(std::uint64_t seed);
        std::uint64_t operator()();

    private:
        std::array<std::uint64_t, 4> state{};
    };

    double fresh();
    void refill();
    double refillAndTake();

    Generator engine;
    std::vector<double> pool;
    std::size_t refills = 0;
};

// A seed from the system's entropy, for runs that need not be reproduced.
std::uint64_t randomSeed();

}  // namespace qs

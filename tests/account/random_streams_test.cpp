#include "account/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace qs {
namespace {

TEST(RandomStreamsTest, StreamZeroIsTheSeedsOwnSequence) {
    RandomSource single(41);
    RandomSource stream(41, 0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(single.rand(i % 3 == 0), stream.rand(i % 3 == 0)) << i;
    }
}

// Threads of one simulation must not replay each other's values shifted by a
// few places: no value of one stream turns up in another.
TEST(RandomStreamsTest, StreamsOfOneSeedShareNoValue) {
    constexpr int streams = 8;
    constexpr int draws = 150000;  // more than one pool refill each
    std::unordered_set<double> seen;
    seen.reserve(streams * draws);
    for (int stream = 0; stream < streams; ++stream) {
        RandomSource random(9, stream);
        for (int i = 0; i < draws; ++i) {
            ASSERT_TRUE(seen.insert(random.rand(i % 5 != 0)).second) << "stream " << stream << " draw " << i;
        }
    }
}

// Two streams run along each other only if they step their keys alike and
// start within a run's length of each other on that step. Over nearby seeds
// and the streams of every thread count up to 16 (the simulator's keys), no two
// streams but the seeds' own sequences share a step, and those, counted in
// steps along the one cycle of keys, start at least 2^48 values apart.
TEST(RandomStreamsTest, NoTwoSeedAndStreamPairsShareOrOverlapAStream) {
    std::uint64_t inverse = RandomSource::step;  // step^-1 mod 2^64 by Newton's iteration
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - RandomSource::step * inverse;
    }
    ASSERT_EQ(inverse * RandomSource::step, 1U);
    std::unordered_set<std::uint64_t> steps;
    std::vector<std::uint64_t> plainStarts;
    for (std::uint64_t seed = 0; seed < 256; ++seed) {
        plainStarts.push_back(RandomSource(seed, 0).nextFreshKey() * inverse);
        for (std::uint64_t threads = 2; threads <= 16; ++threads) {
            for (std::uint64_t thread = 0; thread < threads; ++thread) {
                const RandomSource stream(seed, (threads << 32) + thread + 1);
                ASSERT_TRUE(steps.insert(stream.keyStep()).second) << seed << " " << threads << " " << thread;
                ASSERT_EQ(stream.keyStep() % 2, 1U);
            }
        }
    }
    EXPECT_EQ(steps.count(RandomSource::step), 0U);
    std::sort(plainStarts.begin(), plainStarts.end());
    std::uint64_t closest = plainStarts.front() - plainStarts.back();  // across the wrap
    for (std::size_t i = 1; i < plainStarts.size(); ++i) {
        closest = std::min(closest, plainStarts[i] - plainStarts[i - 1]);
    }
    EXPECT_GE(closest, std::uint64_t{1} << 48);
}

// A stream's values are the mixes of its keys: the pool hands out the same
// values a stored pool would, whatever the step.
TEST(RandomStreamsTest, AStreamsPooledDrawsCountDownItsReservedKeys) {
    RandomSource plain(77, 5);
    RandomSource pooled(77, 5);
    const double first = plain.rand(true);
    std::vector<double> fresh{first};
    for (std::size_t i = 1; i < RandomSource::poolSize; ++i) {
        fresh.push_back(plain.rand(true));
    }
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pooled.rand(false), fresh[RandomSource::poolSize - 1 - i]) << i;
    }
}

}  // namespace
}  // namespace qs

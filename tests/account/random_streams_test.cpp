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

// The n-th value of any stream has the key seed + (stream x 2^56 + n) x step.
// Counted in steps along the one cycle of keys, a stream starts at
// seed / step + stream x 2^56; two streams overlap within a run of N values
// only if their starts lie within N of each other. Checked for every stream of
// the first 1024 seeds: at least 2^40 values apart.
TEST(RandomStreamsTest, StreamsOfNearbySeedsStartFarApart) {
    std::uint64_t inverse = RandomSource::step;  // step^-1 mod 2^64 by Newton's iteration
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - RandomSource::step * inverse;
    }
    ASSERT_EQ(inverse * RandomSource::step, 1U);
    std::vector<std::uint64_t> starts;
    for (std::uint64_t seed = 0; seed < 1024; ++seed) {
        for (int stream = 0; stream < RandomSource::streamCount; ++stream) {
            starts.push_back(seed * inverse + static_cast<std::uint64_t>(stream) * RandomSource::streamLength);
        }
    }
    std::sort(starts.begin(), starts.end());
    std::uint64_t closest = starts.front() - starts.back();  // across the wrap
    for (std::size_t i = 1; i < starts.size(); ++i) {
        closest = std::min(closest, starts[i] - starts[i - 1]);
    }
    EXPECT_GE(closest, std::uint64_t{1} << 40);

    // The starts are where the streams really begin.
    RandomSource direct(5, 3);
    RandomSource walked(5 + 3 * RandomSource::streamLength * RandomSource::step);
    EXPECT_EQ(direct.rand(), walked.rand());
}

}  // namespace
}  // namespace qs

#include "account/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace qs {
namespace {

// The outcome decisions rely on the pool being a block of fresh values handed
// out last first, refilled with exactly poolSize values when empty.
TEST(RandomPoolTest, PooledDrawsAreTheNextFreshValuesInReverse) {
    RandomSource pooled(77);
    RandomSource plain(77);
    std::vector<double> fresh(RandomSource::poolSize);
    for (double& value : fresh) {
        value = plain.rand(true);
    }
    for (std::size_t i = 0; i < RandomSource::poolSize; ++i) {
        ASSERT_EQ(pooled.rand(false), fresh[RandomSource::poolSize - 1 - i]) << i;
    }
    EXPECT_EQ(pooled.poolRefills(), 1U);
    EXPECT_EQ(pooled.poolRemaining(), 0U);
    // A plain draw after the block is the value after it; the next pooled draw refills.
    const double after = plain.rand(true);
    EXPECT_EQ(pooled.rand(true), after);
    pooled.rand(false);
    EXPECT_EQ(pooled.poolRefills(), 2U);
    EXPECT_EQ(pooled.poolRemaining(), RandomSource::poolSize - 1);
}

TEST(RandomPoolTest, ValuesAreUniformInTheUnitInterval) {
    RandomSource random(78);
    constexpr int draws = 400000;
    std::vector<int> buckets(10);
    for (int i = 0; i < draws; ++i) {
        const double value = random.rand(i % 2 == 0);
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ++buckets[static_cast<int>(value * 10)];
    }
    for (const int count : buckets) {
        EXPECT_NEAR(count, draws / 10, 1000);  // about five standard deviations
    }
}

}  // namespace
}  // namespace qs

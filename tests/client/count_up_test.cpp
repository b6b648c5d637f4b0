/*
 * Checks CountUp, which raises a shown amount to the sum paid in ever smaller steps. Each step()
 * reports the amount before its own advance, so the first shows 0 and the full sum is seen only
 * through collected() once step() returns nothing.
 */
#include "client/count_up.h"

#include <gtest/gtest.h>

#include <vector>

namespace qs {
namespace {

std::vector<CountUp::Step> allSteps(std::int64_t paid) {
    CountUp count(paid);
    std::vector<CountUp::Step> steps;
    while (auto step = count.step()) {
        steps.push_back(*step);
    }
    return steps;
}

TEST(CountUp, StepsByANinthOfTheRestRoundedUpAndEndsExactly) {
    const auto steps = allSteps(500);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().collected, 0);
    EXPECT_EQ(steps[1].collected, 56);  // ceil(500 / 9)
    EXPECT_EQ(steps[2].collected, 56 + 50);  // ceil(444 / 9)
    for (std::size_t index = 1; index < steps.size(); ++index) {
        const std::int64_t rest = 500 - steps[index - 1].collected;
        // Adding 8 before the integer division rounds up: a rest of 444 gives 50, and a rest of 1
        // still gives 1, so the count cannot stall.
        EXPECT_EQ(steps[index].collected - steps[index - 1].collected, (rest + 8) / 9);
    }
    EXPECT_LT(steps.back().collected, 500);  // the last text before the end is short of it
    CountUp count(500);
    while (count.step()) {
    }
    EXPECT_EQ(count.collected(), 500);
}

TEST(CountUp, SwitchesToTheFastSoundOnceAtNinetyPercent) {
    const auto steps = allSteps(500);
    int switches = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // For 500 the flag comes with the step showing 444, which advances to 451 and so passes
        // 450.
        if (steps[index].switchToFast) {
            ++switches;
            // The step that reached 90 % is the one after the text shown here.
            const std::int64_t after = index + 1 < steps.size() ? steps[index + 1].collected : 500;
            EXPECT_GE(after, 450);
            EXPECT_LT(steps[index].collected, 450);
        }
    }
    EXPECT_EQ(switches, 1);
}

TEST(CountUp, NothingToCountEndsAtOnce) {
    EXPECT_TRUE(allSteps(0).empty());
    EXPECT_TRUE(allSteps(-20).empty());
    const auto one = allSteps(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].collected, 0);
    // The only step goes from 0 to 1 and passes 90 % on the way.
    EXPECT_TRUE(one[0].switchToFast);
}

}  // namespace
}  // namespace qs

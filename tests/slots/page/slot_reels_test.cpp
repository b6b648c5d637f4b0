#include "slot_page_fixture.h"

namespace qs::test {
namespace {

// The filler symbols of the spinning reels come from the presentation's own
// source, so however the reels run, the outcomes of a seeded run stay the same.
TEST_F(SlotPageTest, SpinningReelsDrawNothingFromTheOutcomeSource) {
    start();
    force(nullScreen);  // a forced screen decides without a draw
    RandomSource outcomes = Common::randomSource();
    RandomSource presentation = presentationRandom;
    press(7);
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    EXPECT_EQ(Common::randomSource().rand(), outcomes.rand()) << "the spin moved the outcome source";
    EXPECT_NE(presentationRandom.rand(), presentation.rand()) << "the fillers drew nothing";
}

// The spin of id 1 from reels at rest, tick by tick (40 ms each).
TEST_F(SlotPageTest, ReelsLandInTurnBounceBackAndStopAtTick43) {
    start();
    force(threeZerosOnLine1);
    const std::int64_t begin = loop.now();
    press(7);
    SlotReels& reels = page().reels();
    std::array<int, 5> landing{};
    std::array<double, 5> deepest{};
    for (int tick = 1; tick <= 42; ++tick) {
        advance(40);
        for (int reel = 0; reel < 5; ++reel) {
            if (landing[reel] == 0 && reels.stopCounter(reel) == SlotReels::landedCounter) {
                landing[reel] = tick;
            }
            if (landing[reel] != 0) {
                // The clip that shows row 0 at rest: the one nearest to y = 0.
                for (int k = 0; k < 4; ++k) {
                    const double y = reels.clipAt(reel * 4 + k)->y;
                    if (y > -50 && y < 50) {
                        deepest[reel] = std::max(deepest[reel], y);
                    }
                }
            }
        }
        EXPECT_EQ(page().status(), -1) << "tick " << tick;
    }
    EXPECT_EQ(landing, (std::array<int, 5>{13, 19, 25, 31, 37}));
    EXPECT_EQ(deepest, (std::array<double, 5>{36, 36, 36, 36, 36}));  // overshoot 20 + 12 + 4
    EXPECT_TRUE(input().isCtrlBlocked());
    advance(40);  // tick 43: stopScrolling, then the presentation
    EXPECT_FALSE(page().names().scrolling.empty());
    for (int cell = 0; cell < 15; ++cell) {
        MovieClip* clip = reels.getSlotMc(cell / 3, cell % 3);
        ASSERT_NE(clip, nullptr) << "cell " << cell;
        EXPECT_EQ(clip->currentFrame(), threeZerosOnLine1[cell] + 1) << "cell " << cell;
    }
    // Each reel's hidden clip holds a filler that differs from rows 0 and 1.
    for (int reel = 0; reel < 5; ++reel) {
        MovieClip* hidden = nullptr;
        for (int k = 0; k < 4; ++k) {
            if (reels.clipAt(reel * 4 + k)->y == -100) {
                hidden = reels.clipAt(reel * 4 + k);
            }
        }
        ASSERT_NE(hidden, nullptr);
        EXPECT_NE(hidden->currentFrame(), threeZerosOnLine1[reel * 3] + 1);
        EXPECT_NE(hidden->currentFrame(), threeZerosOnLine1[reel * 3 + 1] + 1);
    }
    // SoundStopSpin comes with F0, two ticks before each landing.
    std::vector<std::int64_t> stops;
    for (const PlayedSound& sound : audio.played) {
        if (sound.name == "SoundStopSpin" && sound.at > begin) {
            stops.push_back((sound.at - begin) / 40);
        }
    }
    EXPECT_EQ(stops, (std::vector<std::int64_t>{11, 17, 23, 29, 35}));
}

TEST_F(SlotPageTest, ScatterReelsPlayTheirOwnStopSoundAtTheLanding) {
    start();
    force(threeScatters);  // scatters on reels 0, 2 and 4
    const std::int64_t begin = loop.now();
    press(7);
    advance(43 * 40);
    std::vector<std::pair<std::int64_t, std::string>> stops;
    for (const PlayedSound& sound : audio.played) {
        if (sound.at > begin && sound.at <= begin + 43 * 40 &&
            (sound.name == "SoundStopSpin" || sound.name.rfind("SoundOVBonusSlot", 0) == 0)) {
            stops.emplace_back((sound.at - begin) / 40, sound.name);
        }
    }
    const std::vector<std::pair<std::int64_t, std::string>> expected{
        {13, "SoundOVBonusSlot1"}, {17, "SoundStopSpin"}, {25, "SoundOVBonusSlot2"},
        {29, "SoundStopSpin"},     {37, "SoundOVBonusSlot3"},
    };
    EXPECT_EQ(stops, expected);
}

// The decided symbols enter over fillers drawn to differ from them, so a
// reel never shows a symbol twice at any moment of the spin.
TEST_F(SlotPageTest, SpinningFillersNeverRepeatTheSymbolsBelow) {
    start();
    force(nullScreen);
    press(7);
    SlotReels& reels = page().reels();
    for (int tick = 1; tick <= 43; ++tick) {
        advance(40);
        const Screen& tracked = reels.trackedSymbols();
        for (int reel = 0; reel < 5; ++reel) {
            const int top = tracked[reel * 3];
            const int middle = tracked[reel * 3 + 1];
            const int bottom = tracked[reel * 3 + 2];
            EXPECT_NE(top, middle) << "tick " << tick << " reel " << reel;
            EXPECT_NE(top, bottom) << "tick " << tick << " reel " << reel;
            EXPECT_NE(middle, bottom) << "tick " << tick << " reel " << reel;
        }
    }
}

}  // namespace
}  // namespace qs::test

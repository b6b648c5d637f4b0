#include "platform/headless/headless_audio.h"

#include <gtest/gtest.h>

#include "platform/audio_test_support.h"
#include "runtime/clock.h"

namespace qs {
namespace {

class HeadlessAudioTest : public ::testing::Test {
protected:
    ManualClock clock{1000};
    EventLoop loop{clock};
    HeadlessAudio audio{loop};
    SoundDataPtr second = test::toneOf(1000);
};

TEST_F(HeadlessAudioTest, CompletesAfterDurationTimesRepetitionsLessTheStartPosition) {
    struct Case {
        std::int64_t position;
        int repetitions;
        std::int64_t completesAfter;
    };
    const Case cases[] = {
        {0, 1, 1000}, {250, 1, 750}, {0, 3, 3000}, {400, 3, 2600},
        {0, 0, 1000},     // fewer than one repetition plays once
        {5000, 2, 1000},  // a position past the end starts the first repetition at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " x" << c.repetitions);
        int completions = 0;
        const ChannelId channel = audio.play(second, c.position, c.repetitions, [&] { ++completions; });
        loop.advance(c.completesAfter - 1);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(audio.isPlaying(channel));
        loop.advance(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(audio.isPlaying(channel));
        loop.advance(5000);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(HeadlessAudioTest, PositionFollowsTheClockAndWrapsOnEveryRepetition) {
    const ChannelId channel = audio.play(second, 300, 3, nullptr);
    EXPECT_EQ(audio.positionMs(channel), 300);
    loop.advance(500);
    EXPECT_EQ(audio.positionMs(channel), 800);
    loop.advance(400);
    EXPECT_EQ(audio.positionMs(channel), 200);
    loop.advance(1000);
    EXPECT_EQ(audio.positionMs(channel), 200);
    loop.advance(1000);
    EXPECT_EQ(audio.positionMs(channel), 0);  // all done
}

TEST_F(HeadlessAudioTest, AStoppedChannelNeverCompletes) {
    int completions = 0;
    const ChannelId channel = audio.play(second, 0, 1, [&] { ++completions; });
    loop.advance(600);
    audio.stop(channel);
    EXPECT_FALSE(audio.isPlaying(channel));
    EXPECT_EQ(audio.positionMs(channel), 0);
    loop.advance(5000);
    EXPECT_EQ(completions, 0);
    audio.stop(channel);  // stopping twice is harmless
}

TEST_F(HeadlessAudioTest, ACompletionHandlerMayStartTheNextSound) {
    std::vector<std::int64_t> completedAt;
    audio.play(second, 0, 1, [&] {
        completedAt.push_back(clock.nowMs());
        audio.play(test::toneOf(500), 0, 1, [&] { completedAt.push_back(clock.nowMs()); });
    });
    loop.advance(2000);
    EXPECT_EQ(completedAt, (std::vector<std::int64_t>{2000, 2500}));
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(HeadlessAudioTest, MutedChannelsStillKeepTime) {
    audio.setMuted(true);
    int completions = 0;
    audio.play(second, 0, 2, [&] { ++completions; });
    loop.advance(2000);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace qs

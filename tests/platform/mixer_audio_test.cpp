#include "platform/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/audio_test_support.h"
#include "platform/headless/headless_audio.h"
#include "runtime/clock.h"

namespace qs {
namespace {

// Real mixer on SDL's dummy audio driver, which consumes samples in real
// time without a sound card.
class MixerAudioTest : public ::testing::Test {
protected:
    RealClock clock;
    EventLoop loop{clock};
    std::unique_ptr<MixerAudio> audio;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // a driver chosen from outside wins
        std::string error;
        audio = MixerAudio::open(loop, error);
        if (!audio) {
            GTEST_SKIP() << "no audio device (run with SDL_AUDIODRIVER=dummy): " << error;
        }
    }

    // Serves the loop until `done` or a generous wall-time limit.
    template <class Predicate>
    bool serveUntil(Predicate done, std::int64_t limitMs = 5000) {
        const std::int64_t end = clock.nowMs() + limitMs;
        while (!done() && clock.nowMs() < end) {
            loop.runDue();
            loop.waitForPosted(5);
        }
        return done();
    }
};

TEST_F(MixerAudioTest, PlaysAndCompletesOnTheEventThread) {
    const auto eventThread = std::this_thread::get_id();
    bool completed = false;
    bool onEventThread = false;
    const std::int64_t started = clock.nowMs();
    const ChannelId channel = audio->play(test::toneOf(60), 0, 2, [&] {
        completed = true;
        onEventThread = std::this_thread::get_id() == eventThread;
    });
    EXPECT_TRUE(audio->isPlaying(channel));
    ASSERT_TRUE(serveUntil([&] { return completed; }));
    EXPECT_TRUE(onEventThread);
    EXPECT_GE(clock.nowMs() - started, 100);  // both repetitions, less some mixer buffering
    EXPECT_FALSE(audio->isPlaying(channel));
}

TEST_F(MixerAudioTest, StartsFromAPositionAndThenRepeatsFromTheStart) {
    bool completed = false;
    const ChannelId channel = audio->play(test::toneOf(200), 150, 2, [&] { completed = true; });
    EXPECT_GE(audio->positionMs(channel), 150);
    ASSERT_TRUE(serveUntil([&] { return completed; }));
}

TEST_F(MixerAudioTest, AStoppedChannelReportsNoCompletion) {
    int completions = 0;
    const ChannelId stopped = audio->play(test::toneOf(2000), 0, 1, [&] { ++completions; });
    bool otherDone = false;
    audio->play(test::toneOf(50), 0, 1, [&] { otherDone = true; });
    audio->stop(stopped);
    EXPECT_FALSE(audio->isPlaying(stopped));
    ASSERT_TRUE(serveUntil([&] { return otherDone; }));
    loop.drainPosted();
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerAudioTest, EmptySoundsAndManyAtOnceStillComplete) {
    int completions = 0;
    const int count = MixerAudio::initialChannels + 8;  // more than the mixer starts with
    for (int i = 0; i < count; ++i) {
        audio->play(test::toneOf(i == 0 ? 0 : 40), 0, 1, [&] { ++completions; });
    }
    ASSERT_TRUE(serveUntil([&] { return completions == count; }));
}

// The first free mixer channel takes the first sound, so its volume can be read back.
TEST_F(MixerAudioTest, GainSetsTheMixerVolumeAtOnceOrStepByStepAndMuteSilencesIt) {
    const ChannelId channel = audio->play(test::toneOf(2000), 0, 1, ChannelMix{0.5f, -0.5f}, nullptr);
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    audio->setGain(channel, 0.25f, 100);
    EXPECT_EQ(Mix_Volume(0, -1), 64);  // the fade starts where the gain was
    ASSERT_TRUE(serveUntil([&] { return Mix_Volume(0, -1) == 32; }));
    audio->setMuted(true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio->setMuted(false);
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    audio->stop(channel);
    audio->setGain(channel, 1, 0);  // a stopped channel is ignored
}

// Sound effects off leaves the music playing; each level is over its own kind.
TEST_F(MixerAudioTest, TheEffectsSwitchLeavesTheMusicAndEachLevelScalesItsOwnKind) {
    audio->play(test::toneOf(2000), 0, 1, ChannelMix{1, 0, true}, nullptr);
    audio->play(test::toneOf(2000), 0, 1, ChannelMix{1, 0}, nullptr);
    audio->setMuted(true);
    EXPECT_EQ(Mix_Volume(0, -1), 128) << "the music";
    EXPECT_EQ(Mix_Volume(1, -1), 0) << "an effect";
    audio->setLevels(0.25f, 0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    audio->setMuted(false);
    EXPECT_EQ(Mix_Volume(1, -1), 32);
}

TEST(OpenAudioTest, FallsBackToSilentAudioThatKeepsTimeWhenTheMixerCannotOpen) {
    ManualClock clock;
    EventLoop loop{clock};
    std::string error;
    auto first = MixerAudio::open(loop, error);  // whether or not a device exists
    auto device = openAudio(loop);               // the mixer is taken (or absent) now
    ASSERT_NE(dynamic_cast<HeadlessAudio*>(device.get()), nullptr);
    bool completed = false;
    device->play(test::toneOf(100), 0, 1, [&] { completed = true; });
    loop.advance(100);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace qs

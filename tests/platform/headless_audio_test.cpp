/*
 * Checks an audio player that makes no sound but keeps time by the event loop's clock, and that
 * can write what would be heard to a WAV file. The first fixture follows completion, position,
 * stopping and muting as the clock is advanced by hand. The second plays sounds of known sample
 * values, destroys the player and compares the captured samples at chosen times. Times are in
 * milliseconds, and samples are interleaved left and right.
 */
#include "platform/headless/headless_audio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio_test_support.h"
#include "runtime/clock.h"

namespace qs {
namespace {

class HeadlessAudioTest : public ::testing::Test {
protected:
    // Starting at 1000 rather than 0 shows up code that mistakes clock time for time since the
    // sound began.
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
    // The expected time is the duration times the repetitions, less the start: 3 times 1000 less
    // 400 is 2600. A start of 5000 is cut to 1000, so two repetitions leave 1000.
    const Case cases[] = {
        {0, 1, 1000}, {250, 1, 750}, {0, 3, 3000}, {400, 3, 2600},
        {0, 0, 1000},     // fewer than one repetition plays once
        {5000, 2, 1000},  // a position past the end starts the first repetition at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " x" << c.repetitions);
        int completions = 0;
        const ChannelId channel = audio.play(second, c.position, c.repetitions, [&] { ++completions; });
        // Stopping one millisecond short and then adding it pins the completion to the exact time.
        loop.advance(c.completesAfter - 1);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(audio.isPlaying(channel));
        loop.advance(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(audio.isPlaying(channel));
        // A long further wait shows that the handler runs once and not again per repetition.
        loop.advance(5000);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(HeadlessAudioTest, PositionFollowsTheClockAndWrapsOnEveryRepetition) {
    const ChannelId channel = audio.play(second, 300, 3, nullptr);
    EXPECT_EQ(audio.positionMs(channel), 300);
    loop.advance(500);
    EXPECT_EQ(audio.positionMs(channel), 800);
    // The position is the start plus the elapsed time, modulo the duration: 300 and 900 make 1200,
    // so 200 into the second pass. Another 1000 gives 200 again in the third, and the last goes
    // past the total of 3000.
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
        // Starts a new sound from inside the completion of the first, so the player must allow its
        // channels to change at that moment.
        audio.play(test::toneOf(500), 0, 1, [&] { completedAt.push_back(clock.nowMs()); });
    });
    loop.advance(2000);
    // Both completions fall within the single advance. Each handler sees the clock at its own due
    // time, not at the end of the advance, so the second sound runs from 2000 to 2500.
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

namespace qs {
namespace {

// A sound whose every sample is `value` on both sides.
SoundDataPtr constantOf(std::int64_t durationMs, std::int16_t value) {
    auto sound = std::make_shared<SoundData>();
    sound->name = "SoundConstant";
    // Twice the frame count, because each frame holds a left and a right sample.
    sound->samples.assign(static_cast<std::size_t>(durationMs * SoundData::sampleRate / 1000 * 2), value);
    return sound;
}

struct Captured {
    std::vector<std::int16_t> left;
    std::vector<std::int16_t> right;
    std::uint32_t dataBytes = 0;  // as the header says
};

// Expects the plain 44-byte WAV header, with the data size in its last four bytes, followed by
// 16-bit stereo frames of four bytes. The bytes are copied as they stand, which relies on a
// little-endian machine, as WAV is little-endian.
Captured readCapture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Captured captured;
    std::memcpy(&captured.dataBytes, bytes.data() + 40, 4);
    // The condition needs all four bytes of a frame, so an incomplete one at the end is left out.
    for (std::size_t at = 44; at + 3 < bytes.size(); at += 4) {
        std::int16_t frame[2];
        std::memcpy(frame, bytes.data() + at, 4);
        captured.left.push_back(frame[0]);
        captured.right.push_back(frame[1]);
    }
    return captured;
}

std::size_t frameAtMs(std::int64_t ms) { return static_cast<std::size_t>(ms * SoundData::sampleRate / 1000); }

class AudioCaptureTest : public ::testing::Test {
protected:
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                 ("capture_" + std::to_string(::getpid()) + ".wav");
    ManualClock clock;
    EventLoop loop{clock};
    // Held by pointer so that finish can destroy it before the fixture goes away.
    std::unique_ptr<HeadlessAudio> audio = std::make_unique<HeadlessAudio>(loop, file);

    // Destroys the player before reading, so that the file is closed and complete. The audio
    // pointer is null afterwards, so this has to be a test's last use of it.
    Captured finish() {
        audio.reset();
        return readCapture(file);
    }
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(AudioCaptureTest, WritesWhatPlaysWithItsGainAndPlaceUntilItEnds) {
    loop.advance(100);
    // Gain 0.5 halves 8000 to 4000, and place -1 puts it all on the left. It plays from 100 to 300
    // ms, the short sound from 100 to 200.
    audio->play(constantOf(200, 8000), 0, 1, ChannelMix{0.5f, -1.0f}, nullptr);
    audio->play(constantOf(100, 1000), 0, 1, nullptr);
    loop.advance(400);
    const Captured wav = finish();
    // The capture runs for the whole 500 ms of clock time, including the silence before and after
    // the sounds.
    ASSERT_EQ(wav.left.size(), frameAtMs(500));
    EXPECT_EQ(wav.dataBytes, frameAtMs(500) * 4);
    EXPECT_EQ(wav.left[frameAtMs(50)], 0);  // before anything plays
    EXPECT_EQ(wav.left[frameAtMs(150)], 4000 + 1000);  // both sounds, the first at half
    EXPECT_EQ(wav.right[frameAtMs(150)], 1000);        // the first is all on the left
    EXPECT_EQ(wav.left[frameAtMs(250)], 4000);         // the short one has ended
    EXPECT_EQ(wav.left[frameAtMs(350)], 0);            // so has the long one
}

TEST_F(AudioCaptureTest, RepeatsFromTheStartAfterAStartPositionAndStopsWhenStopped) {
    auto ramp = std::make_shared<SoundData>();
    // Each sample equals its own frame number, so a captured value tells which part of the sound
    // was playing.
    for (int frame = 0; frame < 100; ++frame) {
        ramp->samples.insert(ramp->samples.end(), {static_cast<std::int16_t>(frame), static_cast<std::int16_t>(frame)});
    }
    const ChannelId channel = audio->play(ramp, 1, 3, nullptr);  // 1 ms is frame 44
    loop.advance(10);
    audio->stop(channel);
    loop.advance(10);
    const Captured wav = finish();
    EXPECT_EQ(wav.left[0], 44);
    // The first pass plays frames 44 to 99, which is 56 frames and fills outputs 0 to 55.
    EXPECT_EQ(wav.left[55], 99);
    EXPECT_EQ(wav.left[56], 0);  // the second pass starts at the beginning
    EXPECT_EQ(wav.left[57], 1);
    EXPECT_EQ(wav.left[frameAtMs(15)], 0);
}

TEST_F(AudioCaptureTest, AFadeMovesTheGainInAStraightLineAndMutingWritesSilence) {
    const ChannelId channel = audio->play(constantOf(1000, 10000), 0, 1, nullptr);
    loop.advance(100);
    // The fade runs from 100 to 300 ms. Halfway, at 200, the gain is midway between 1 and 0.2,
    // which is 0.6, so 10000 becomes 6000.
    audio->setGain(channel, 0.2f, 200);
    EXPECT_FLOAT_EQ(audio->gainOf(channel), 1.0f);
    loop.advance(100);
    EXPECT_NEAR(audio->gainOf(channel), 0.6f, 1e-4);
    loop.advance(200);
    // Muted from 400 to 500 ms. The sound runs on underneath, and the faded gain of 0.2 is still
    // in force when muting ends.
    audio->setMuted(true);
    loop.advance(100);
    audio->setMuted(false);
    loop.advance(100);
    const Captured wav = finish();
    EXPECT_EQ(wav.left[frameAtMs(50)], 10000);
    EXPECT_NEAR(wav.left[frameAtMs(200)], 6000, 2);
    EXPECT_EQ(wav.left[frameAtMs(350)], 2000);
    EXPECT_EQ(wav.left[frameAtMs(450)], 0);  // muted
    EXPECT_EQ(wav.left[frameAtMs(550)], 2000);
}

TEST_F(AudioCaptureTest, SoundEffectsOffLeavesTheMusicInTheCapture) {
    audio->play(constantOf(1000, 1000), 0, 1, ChannelMix{1, 0, true}, nullptr);
    audio->play(constantOf(1000, 300), 0, 1, nullptr);
    // The first sound is flagged true in its mix and survives muting; the other is silenced, so
    // the capture holds 1000 and not 1300.
    audio->setMuted(true);
    loop.advance(100);
    const Captured wav = finish();
    EXPECT_EQ(wav.left[frameAtMs(50)], 1000);
}

TEST(AudioCaptureFileTest, AFileThatCannotBeWrittenIsAnError) {
    ManualClock clock;
    EventLoop loop{clock};
    // The failure has to surface in the constructor, before anything is played.
    EXPECT_THROW(HeadlessAudio(loop, "/nonexistent-dir/capture.wav"), std::runtime_error);
}

}  // namespace
}  // namespace qs

/*
 * Runs the wavstat program as a child process on WAV files made here and checks the JSON it prints
 * and its exit status. The tone tests generate sines and play them through HeadlessAudio on a
 * ManualClock, so the length of a capture is simulated time, not real time. Capture and stats
 * share the one `wav` path, so a test has to make its input before it asks for figures.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "platform/headless/headless_audio.h"
#include "runtime/clock.h"

namespace {

using namespace qs;

// A sine of `hz` at `amplitude` (share of full scale) on both sides.
SoundDataPtr sine(double hz, double amplitude, std::int64_t ms) {
    // Multiplying before dividing keeps parts of a second: 500 ms gives sampleRate / 2 frames.
    auto sound = std::make_shared<SoundData>();
    const std::int64_t frames = ms * SoundData::sampleRate / 1000;
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const double value = amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * frame / SoundData::sampleRate);
        const auto sample = static_cast<std::int16_t>(std::lround(value));
        // The sides are interleaved, so each frame adds two equal samples.
        sound->samples.insert(sound->samples.end(), {sample, sample});
    }
    return sound;
}

class WavstatTest : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files.
    std::string dir = testing::TempDir() + "wavstat_" + std::to_string(getpid()) + "_";
    std::string wav = dir + "in.wav";

    void TearDown() override {
        std::filesystem::remove(wav);
        std::filesystem::remove(dir + "out.json");
    }

    // Captures the sounds played by `play` on a manual clock, over `ms`.
    template <class Play>
    void capture(std::int64_t ms, Play play) {
        // The order of these three matters: loop refers to clock and audio is built on loop, so
        // audio has to be destroyed first.
        ManualClock clock;
        EventLoop loop{clock};
        HeadlessAudio audio(loop, wav);
        play(audio, loop);
        // Advances only by what is left, so time that `play` has already spent in the loop counts
        // towards `ms`.
        loop.advance(ms - clock.nowMs());
    }

    nlohmann::json stats(const std::string& arguments = "", int expectedStatus = 0) {
        const std::string out = dir + "out.json";
        const std::string command =
            std::string(QS_BINARY_DIR) + "/bin/wavstat " + wav + " " + arguments + " >" + out + " 2>/dev/null";
        const int raw = std::system(command.c_str());
        // A child ended by a signal has no exit status; -1 then stands in and matches neither 0
        // nor 1.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, expectedStatus) << command;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return expectedStatus == 0 ? nlohmann::json::parse(text.str()) : nlohmann::json();
    }
};

TEST_F(WavstatTest, ReportsLevelsSilenceAndTheSidesOfACapture) {
    capture(2000, [](HeadlessAudio& audio, EventLoop&) {
        audio.play(sine(440, 0.5, 1000), 0, 1, ChannelMix{1, -1}, nullptr);
    });
    const nlohmann::json all = stats("--window 500");
    EXPECT_DOUBLE_EQ(all["seconds"], 2.0);
    // Half of full scale is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(all["peakDb"].get<double>(), -6.0, 0.1);
    EXPECT_DOUBLE_EQ(all["silentShare"], 0.5);
    EXPECT_DOUBLE_EQ(all["sideToMidDb"], 0.0);  // all on one side: as much side as middle
    EXPECT_EQ(all["clippedSamples"], 0);
    // 2 s in windows of 500 ms makes four; the last starts at 1.5 s, after the 1 s tone has ended.
    ASSERT_EQ(all["windowRmsDb"].size(), 4U);
    EXPECT_LT(all["windowRmsDb"][3].get<double>(), -100);
    const nlohmann::json second = stats("--from 1 --to 2");
    EXPECT_DOUBLE_EQ(second["silentShare"], 1.0);
}

TEST_F(WavstatTest, PutsATonesEnergyInItsBandAndCountsClipping) {
    struct Case {
        double hz;
        std::size_t band;
    };
    for (const Case c : {Case{100, 0}, Case{800, 1}, Case{4000, 2}, Case{12000, 3}}) {
        SCOPED_TRACE(c.hz);
        capture(1000, [&](HeadlessAudio& audio, EventLoop&) { audio.play(sine(c.hz, 0.3, 1000), 0, 1, nullptr); });
        const nlohmann::json report = stats();
        EXPECT_GT(report["bandShares"][c.band].get<double>(), 0.8);
        EXPECT_DOUBLE_EQ(report["correlation"], 1.0);
        EXPECT_LT(report["sideToMidDb"].get<double>(), -100);  // mono
    }
    // Two equal tones of 0.6 add up to a peak of 1.2, so about 37 % of each cycle lies beyond full
    // scale.
    capture(500, [](HeadlessAudio& audio, EventLoop&) {
        audio.play(sine(100, 0.6, 500), 0, 1, nullptr);
        audio.play(sine(100, 0.6, 500), 0, 1, nullptr);  // together past full scale
    });
    EXPECT_GT(stats()["clippedSamples"].get<int>(), 1000);
}

TEST_F(WavstatTest, RefusesWhatIsNotAWavFile) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the child opens it.
    std::ofstream(wav) << "not a sound";
    stats("", 1);
}

}  // namespace

/*
 * Plays looping and one-shot sounds through the sound manager on a headless device and checks
 * their handles, their ends and their volumes. The device plays nothing aloud but keeps time on a
 * manual clock, so a sound ends exactly when its registered length has been advanced. Looping
 * sounds live until they are removed, while a one-shot leaves the registry at its end and then
 * runs its handler. Several tests stop one millisecond short of an end and then step over it, so
 * the lengths in the fixture and the numbers in the tests must change together.
 */
#include "client/sound_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "platform/headless/headless_audio.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "support/recording_audio.h"

namespace qs {
namespace {


// The manager over silent audio that keeps time on a manual clock, with
// sounds of known lengths.
class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        // The lengths are what the tests count with. The tick is only 10 ms so that a thousand
        // repetitions stay a short sum.
        for (auto [name, ms] : {std::pair<const char*, std::int64_t>{"SoundReeling", 1000},
                                {"SoundTick", 10},
                                {"SoundRing0", 1136},
                                {"SoundWin2", 1718},
                                {"SoundBet", 140}}) {
            SoundDataPtr sound = test::silenceOf(name, ms);
            catalogue.registerSound(name, [sound] { return sound; });
        }
    }

    // Declared in the order they depend on each other, so the manager is destroyed first, while
    // the audio and the loop it uses still exist.
    ManualClock clock;
    EventLoop loop{clock};
    HeadlessAudio audio{loop};
    AssetCatalogue catalogue;
    SoundManager sounds{audio, catalogue, loop};
};

TEST_F(SoundManagerTest, HandlesCountFromOnePerKind) {
    EXPECT_EQ(sounds.initBackgroundSound("SoundReeling"), 1);
    EXPECT_EQ(sounds.initBackgroundSound("SoundReeling"), 2);
    // One-shots count on their own, so the same number can name a sound of each kind and a handle
    // is good only with the calls for its kind.
    EXPECT_EQ(sounds.initSimpleSound("SoundBet"), 1);
    EXPECT_EQ(audio.playingCount(), 3u);
    EXPECT_EQ(sounds.playingSoundNames(), (std::vector<std::string>{"SoundReeling", "SoundReeling", "SoundBet"}));
    // A stopped loop is no longer listed as playing, though it stays registered until it is
    // removed.
    sounds.stopBackgroundSound(1);
    EXPECT_EQ(sounds.playingSoundNames(), (std::vector<std::string>{"SoundReeling", "SoundBet"}));
}

TEST_F(SoundManagerTest, LoopingSoundStartsAgainAfterItsLastRepetition) {
    SoundManager::Handle handle = sounds.initBackgroundSound("SoundTick");
    // A thousand repetitions of 10 ms take 10,000 ms, and this stops at 9,999.
    loop.advance(10 * BackgroundSound::maxLoop - 1);
    EXPECT_EQ(sounds.backgroundSound(handle)->isPlaying(), true);
    loop.advance(1 + 4);  // the 1000th repetition ends, the loop starts over from 0
    ASSERT_TRUE(sounds.hasBackgroundSound(handle));
    EXPECT_TRUE(sounds.backgroundSound(handle)->isPlaying());
    // The restart must replace the finished playback and not add a second one beside it.
    EXPECT_EQ(audio.playingCount(), 1u);
    // Another full run, so the loop has to start over more than once.
    loop.advance(10 * BackgroundSound::maxLoop);
    EXPECT_TRUE(sounds.backgroundSound(handle)->isPlaying());
}

TEST_F(SoundManagerTest, RemovingALoopingSoundStopsOnlyThatOne) {
    SoundManager::Handle first = sounds.initBackgroundSound("SoundReeling");
    SoundManager::Handle second = sounds.initBackgroundSound("SoundReeling");
    sounds.removeBackgroundSound(first);
    EXPECT_FALSE(sounds.hasBackgroundSound(first));
    EXPECT_TRUE(sounds.hasBackgroundSound(second));
    EXPECT_EQ(audio.playingCount(), 1u);
    // A handle that has been removed already is ignored and must not take the other loop with it.
    sounds.removeBackgroundSound(first);
    EXPECT_TRUE(sounds.hasBackgroundSound(second));
    EXPECT_EQ(audio.playingCount(), 1u);
}

TEST_F(SoundManagerTest, OneShotLeavesTheRegistryBeforeItsHandlerRuns) {
    // Declared before the call because the handler reads it through a reference. The handler runs
    // only when time advances, and by then the handle is assigned.
    SoundManager::Handle handle = 0;
    std::vector<bool> registeredInHandler;
    handle = sounds.initSimpleSound("SoundBet", 0, [&] { registeredInHandler.push_back(sounds.hasSimpleSound(handle)); });
    loop.advance(139);
    EXPECT_TRUE(registeredInHandler.empty());
    loop.advance(1);
    EXPECT_EQ(registeredInHandler, std::vector<bool>{false});
    EXPECT_EQ(sounds.simpleSoundCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
    // Long after the end, the handler must not have run again.
    loop.advance(5000);
    EXPECT_EQ(registeredInHandler.size(), 1u);
}

TEST_F(SoundManagerTest, OneShotStartsFromItsStartTime) {
    int ended = 0;
    // Starting at 1000 of 1136 ms leaves 136 to play.
    sounds.initSimpleSound("SoundRing0", 1000, [&] { ++ended; });
    loop.advance(135);
    EXPECT_EQ(ended, 0);
    loop.advance(1);
    EXPECT_EQ(ended, 1);
}

// A ring with the win sound chained after it: the sweep ends the ring at
// once and its handler starts the win, which then plays to its own end.
TEST_F(SoundManagerTest, SweepEndsTheRingAndStartsTheChainedWin) {
    std::vector<std::string> events;
    sounds.initSimpleSound("SoundRing0", 0, [&] {
        events.push_back("ring ended");
        // This adds a sound while the sweep is still running. The sweep must take only what was
        // there when it began, or it would end the win at once.
        sounds.initSimpleSound("SoundWin2", 0, [&] { events.push_back("win ended"); });
    });
    loop.advance(500);
    sounds.removeSimpleSounds();
    EXPECT_EQ(events, std::vector<std::string>{"ring ended"});
    EXPECT_FALSE(sounds.hasSimpleSound(1));
    EXPECT_TRUE(sounds.hasSimpleSound(2));
    EXPECT_EQ(audio.playingCount(), 1u);
    // The win's 1718 ms count from the sweep and not from the start of the ring.
    loop.advance(1717);
    EXPECT_EQ(events.size(), 1u);
    loop.advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ring ended", "win ended"}));
    loop.advance(5000);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SoundManagerTest, SweepRunsEachHandlerOnceEvenWhenOneRemovesAnother) {
    std::vector<int> ended;
    sounds.initSimpleSound("SoundBet", 0, [&] {
        ended.push_back(1);
        // A sweep inside a sweep: whichever of the two reaches the second sound, its handler may
        // run only once.
        sounds.removeSimpleSounds();
    });
    sounds.initSimpleSound("SoundBet", 0, [&] { ended.push_back(2); });
    // A sound without a handler must be swept as well.
    sounds.initSimpleSound("SoundBet");
    sounds.removeSimpleSounds();
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    EXPECT_EQ(sounds.simpleSoundCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(SoundManagerTest, RemoveAllSoundsEndsBothKinds) {
    sounds.removeAllSounds();  // nothing playing: nothing happens
    int ended = 0;
    sounds.initBackgroundSound("SoundReeling");
    sounds.initSimpleSound("SoundRing0", 0, [&] { ++ended; });
    sounds.removeAllSounds();
    // A sweep counts as an end, so the one-shot's handler runs although the sound was cut short.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sounds.backgroundSoundCount(), 0u);
    EXPECT_EQ(sounds.simpleSoundCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(SoundManagerTest, PausedLoopResumesWhereItStopped) {
    SoundManager::Handle handle = sounds.initBackgroundSound("SoundReeling", 100);
    loop.advance(300);
    sounds.stopBackgroundSound(handle);
    EXPECT_FALSE(sounds.backgroundSound(handle)->isPlaying());
    // The start offset counts: 100 plus 300 ms played gives 400.
    EXPECT_EQ(sounds.backgroundSound(handle)->rememberedPosition(), 400);
    EXPECT_EQ(audio.playingCount(), 0u);
    // Time spent paused must not move the position.
    loop.advance(5000);
    // Without a position the loop goes on from the remembered 400, so 100 ms later it stands at
    // 500.
    sounds.playBackgroundSound(handle);
    loop.advance(100);
    sounds.stopBackgroundSound(handle);
    EXPECT_EQ(sounds.backgroundSound(handle)->rememberedPosition(), 500);
    // A given position overrides the remembered one: 50 plus 10 gives 60.
    sounds.playBackgroundSound(handle, 50);
    loop.advance(10);
    sounds.stopAllSounds();
    EXPECT_EQ(sounds.backgroundSound(handle)->rememberedPosition(), 60);
}

TEST_F(SoundManagerTest, PausedOneShotReportsNoCompletionUntilResumed) {
    int ended = 0;
    SoundManager::Handle handle = sounds.initSimpleSound("SoundBet", 0, [&] { ++ended; });
    // 40 of the 140 ms are played, so 100 remain after the pause, counted below as 99 and 1.
    loop.advance(40);
    sounds.stopSimpleSounds();
    loop.advance(1000);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(sounds.hasSimpleSound(handle));
    sounds.playAllSounds();
    loop.advance(99);
    EXPECT_EQ(ended, 0);
    loop.advance(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(sounds.hasSimpleSound(handle));
}

TEST_F(SoundManagerTest, UnknownSoundIsReportedByNameAndNotPlayed) {
    LogCapture log;
    int ended = 0;
    // Handles begin at 1, so 0 can stand for a sound that did not start.
    EXPECT_EQ(sounds.initSimpleSound("SoundMissing", 0, [&] { ++ended; }), 0);
    EXPECT_EQ(sounds.initBackgroundSound("SoundAlsoMissing"), 0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("\"SoundMissing\""), std::string::npos);
    EXPECT_NE(log.lines[1].find("\"SoundAlsoMissing\""), std::string::npos);
    EXPECT_EQ(sounds.simpleSoundCount() + sounds.backgroundSoundCount(), 0u);
    EXPECT_EQ(audio.playingCount(), 0u);
    EXPECT_EQ(sounds.initSimpleSound("SoundBet"), 1);  // the failures took no handle
}

TEST_F(SoundManagerTest, EffectsOffMutesTheDeviceButKeepsTime) {
    int ended = 0;
    sounds.applySettings({.effects = false, .music = true});
    EXPECT_TRUE(audio.isMuted());
    sounds.initSimpleSound("SoundBet", 0, [&] { ++ended; });
    loop.advance(140);
    // A muted sound still ends on time, so whatever is chained to its end goes on as usual.
    EXPECT_EQ(ended, 1);
    sounds.applySettings({.effects = true, .music = true});
    EXPECT_FALSE(audio.isMuted());
    EXPECT_TRUE(sounds.settings().effects);
}

// Each ten of a volume is a step of 4 dB, so that the steps sound even.
TEST_F(SoundManagerTest, EachVolumeReachesTheDeviceInEvenStepsAndInRange) {
    struct Case {
        int asked;
        int applied;
        double decibels;
    };
    // The last case asks for more than the scale holds and is brought down to 100. For the others,
    // 50 is five steps below full, which makes -20 dB.
    for (const Case& c : {Case{100, 100, 0}, Case{90, 90, -4}, Case{50, 50, -20}, Case{10, 10, -36},
                          Case{250, 100, 0}}) {
        sounds.applySettings({.effects = true, .music = false, .effectsVolume = c.asked, .musicVolume = 100});
        // The level is an amplitude, and twenty times its base ten logarithm turns it into
        // decibels.
        EXPECT_NEAR(20 * std::log10(audio.effectsLevel()), c.decibels, 1e-4) << c.asked;
        EXPECT_EQ(audio.musicLevel(), 1.0f) << "the music has a volume of its own";
        EXPECT_EQ(sounds.settings().effectsVolume, c.applied) << c.asked;
        EXPECT_FALSE(sounds.settings().music);
    }
    // The scale stops at 10, which is -36 dB. Below that comes true silence and not another step,
    // and a negative volume is raised to 0.
    sounds.applySettings({.effectsVolume = 0, .musicVolume = -5});
    EXPECT_EQ(audio.effectsLevel(), 0.0f) << "0 is silence";
    EXPECT_EQ(audio.musicLevel(), 0.0f);
    EXPECT_EQ(sounds.settings().musicVolume, 0);
}

// A volume an older game kept as an amplitude percent is heard as nearly as
// the even scale allows.
TEST(VolumeScaleTest, AnAmplitudeComesToTheNearestStep) {
    struct Case {
        double amplitude;
        int volume;
    };
    // Half the amplitude is about -6.02 dB, nearer to -8 than to -4, so it becomes 80. An
    // amplitude of 0.001 is -60 dB, far below the lowest step, yet it stays at 10 because it was
    // not silent.
    for (const Case& c : {Case{1, 100}, Case{0.5, 80}, Case{0.7, 90}, Case{0.1, 50}, Case{0.001, 10}, Case{0, 0},
                          Case{-1, 0}, Case{3, 100}}) {
        EXPECT_EQ(volumeOfAmplitude(c.amplitude), c.volume) << c.amplitude;
    }
}

TEST(SoundManagerLifetime, DestroyingTheManagerSilencesEverythingWithoutHandlers) {
    // Built here and not by the fixture, so that the manager can be destroyed while the audio and
    // the loop live on to be checked.
    ManualClock clock;
    EventLoop loop{clock};
    HeadlessAudio audio{loop};
    AssetCatalogue catalogue;
    SoundDataPtr sound = test::silenceOf("SoundBet", 140);
    catalogue.registerSound("SoundBet", [sound] { return sound; });
    int ended = 0;
    {
        SoundManager sounds(audio, catalogue, loop);
        sounds.initSimpleSound("SoundBet", 0, [&] { ++ended; });
        sounds.initBackgroundSound("SoundBet");
    }
    EXPECT_EQ(audio.playingCount(), 0u);
    // Past the 140 ms at which the one-shot would have ended, so a completion left behind in the
    // loop would show.
    loop.advance(1000);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace qs

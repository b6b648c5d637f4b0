/*
 * Plays tracks through the music channel of a sound manager and checks the gains, the playing
 * sounds and the log on a recording audio device. Time moves only when a test advances the event
 * loop on its manual clock, so fades, ducking and readiness polls can be checked at chosen
 * milliseconds. A test asks for a track, advances, then reads the gain by the sound's name. Fade
 * lengths come from the channel's own constants, while sound lengths are the literals registered
 * in the fixture, and the two must stay in proportion.
 */
#include "client/music_channel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/sound_manager.h"
#include "support/log_capture.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "support/recording_audio.h"

namespace qs {
namespace {

using test::RecordingAudio;


// The manager with two music tracks, a win sound that ducks them and a
// click that does not, on a manual clock.
class MusicTest : public testing::Test {
protected:
    MusicTest() {
        // Only the first entry spells out its type; the list's element type comes from it and the
        // plain braces after it convert.
        for (auto [name, ms] : {std::pair<const char*, std::int64_t>{"SoundLobbyMusic", 8000},
                                {"SoundGameMusic", 6000},
                                {"SoundWin2", 1718},
                                {"SoundClick", 60},
                                {"SoundWait", 1000}}) {
            SoundDataPtr sound = test::silenceOf(name, ms);
            // The pointer is captured by value because the local is gone when the catalogue calls
            // this later.
            catalogue.registerSound(name, [sound] { return sound; });
        }
        sounds.setMusicDuckedBy({"SoundWin2", "SoundWait"});
    }

    MusicChannel& music() { return sounds.music(); }

    // Each member is built from those above it, and destruction runs the other way, so the manager
    // goes while its audio, catalogue and loop still exist.
    ManualClock clock;
    EventLoop loop{clock};
    RecordingAudio audio{loop};
    AssetCatalogue catalogue;
    SoundManager sounds{audio, catalogue, loop};
};

TEST_F(MusicTest, ATrackFadesInAndPlaysOnThroughSweepsAndWhenAskedForAgain) {
    music().play("SoundLobbyMusic");
    EXPECT_FLOAT_EQ(audio.gainOf("SoundLobbyMusic"), 0.0f);
    // The fade is linear from 0 to 1, so half its time gives 0.5.
    loop.advance(MusicChannel::fadeInMs / 2);
    EXPECT_NEAR(audio.gainOf("SoundLobbyMusic"), 0.5f, 1e-4);
    loop.advance(MusicChannel::fadeInMs);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundLobbyMusic"), 1.0f);
    // The click loops as a background sound, which gives the sweep something to remove while the
    // music has to survive it.
    sounds.initBackgroundSound("SoundClick");
    sounds.removeAllSounds();
    music().play("SoundLobbyMusic");
    EXPECT_EQ(audio.played.size(), 2u);  // the music once, the click once
    EXPECT_TRUE(audio.isPlaying("SoundLobbyMusic"));
    EXPECT_EQ(sounds.playingSoundNames(), std::vector<std::string>{"SoundLobbyMusic"});
    loop.advance(8000 * 3);  // it loops
    EXPECT_TRUE(audio.isPlaying("SoundLobbyMusic"));
}

TEST_F(MusicTest, ANewTrackTakesOverAsTheOldOneFadesOutAndNoneMeansSilence) {
    music().play("SoundLobbyMusic");
    // The old track must be at full gain before the switch, or half a fade out would not leave it
    // at 0.5.
    loop.advance(3000);
    music().play("SoundGameMusic");
    // The new track counts as the playing one at once, though the old one is still heard.
    EXPECT_EQ(music().playingTrack(), "SoundGameMusic");
    loop.advance(MusicChannel::fadeOutMs / 2);
    EXPECT_NEAR(audio.gainOf("SoundLobbyMusic"), 0.5f, 1e-4);
    loop.advance(MusicChannel::fadeOutMs / 2);
    EXPECT_FALSE(audio.isPlaying("SoundLobbyMusic"));
    EXPECT_TRUE(audio.isPlaying("SoundGameMusic"));
    music().play("");
    loop.advance(MusicChannel::fadeOutMs);
    EXPECT_EQ(audio.playingCount(), 0u);
    EXPECT_TRUE(sounds.playingSoundNames().empty());
}

TEST_F(MusicTest, TheSwitchSilencesTheMusicAndBringsBackTheTrackAskedForMeanwhile) {
    music().setOn(false);
    // While the music is off a request is only remembered, so the later one simply replaces it.
    music().play("SoundLobbyMusic");
    EXPECT_EQ(audio.playingCount(), 0u);
    music().play("SoundGameMusic");
    music().setOn(true);
    EXPECT_EQ(music().playingTrack(), "SoundGameMusic");
    music().setOn(false);
    // No time has passed since the switch, so the music stops outright and does not fade.
    EXPECT_EQ(audio.playingCount(), 0u);
    EXPECT_EQ(music().wantedTrack(), "SoundGameMusic");
}

TEST_F(MusicTest, WinSoundsDuckTheMusicWhileTheyPlayAndOthersDoNot) {
    music().play("SoundLobbyMusic");
    loop.advance(MusicChannel::fadeInMs);
    sounds.initSimpleSound("SoundClick");
    EXPECT_FALSE(music().isDucked());
    sounds.initSimpleSound("SoundWin2");
    EXPECT_TRUE(music().isDucked());
    loop.advance(MusicChannel::duckMs);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundLobbyMusic"), MusicChannel::duckedGain);
    // Together with the duck above this makes exactly 1718 ms, the length of the win.
    loop.advance(1718 - MusicChannel::duckMs);  // the win ends by itself
    EXPECT_FALSE(music().isDucked());
    loop.advance(MusicChannel::fadeInMs);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundLobbyMusic"), 1.0f);
    // A looping sound ducks as well, and here the duck lasts until the sound is removed.
    const SoundManager::Handle wait = sounds.initBackgroundSound("SoundWait");
    EXPECT_TRUE(music().isDucked());
    sounds.removeBackgroundSound(wait);
    EXPECT_FALSE(music().isDucked());
    sounds.initSimpleSound("SoundWin2");
    // The win is still playing, so a new list has to be applied to sounds already under way.
    sounds.setMusicDuckedBy({});  // the next page ducks for nothing yet
    EXPECT_FALSE(music().isDucked());
}

TEST_F(MusicTest, ATrackStillBeingMadeStartsWhenReadyWithoutWaitingForIt) {
    bool ready = false;
    int made = 0;
    SoundDataPtr track = test::silenceOf("SoundSlowMusic", 4000);
    // The last callback says whether the track is ready, and the counter shows when the maker
    // itself is called.
    catalogue.registerSound("SoundSlowMusic", [&] { ++made; return track; }, [&] { return ready; });
    music().play("SoundSlowMusic");
    loop.advance(10 * MusicChannel::readyPollMs);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(audio.playingCount(), 0u);
    ready = true;
    loop.advance(MusicChannel::readyPollMs);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(audio.isPlaying("SoundSlowMusic"));
}

TEST_F(MusicTest, AnUnknownTrackIsReportedAndNothingPlays) {
    LogCapture log;
    music().play("SoundNoSuchMusic");
    // This must stop the test on failure, since the next line indexes the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("SoundNoSuchMusic"), std::string::npos);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(MusicTest, ALoopSteppedDownPlaysItsPassesAtItsLevelThenFadesAndGoesOnQuieter) {
    const SoundManager::Handle wait = sounds.initBackgroundSound("SoundWait");
    sounds.stepDownAfter(wait, 3);
    // Three passes of 1000 ms end at 3000, so one millisecond earlier the level is still full.
    loop.advance(2999);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundWait"), 1.0f);
    loop.advance(1 + SoundManager::stepDownFadeMs);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundWait"), SoundManager::steppedDownGain);
    loop.advance(60000);
    EXPECT_TRUE(audio.isPlaying("SoundWait"));
    EXPECT_FLOAT_EQ(audio.gainOf("SoundWait"), SoundManager::steppedDownGain);

    // The first loop is still playing quietly, so the sweep below has two to remove.
    const SoundManager::Handle next = sounds.initBackgroundSound("SoundWait");
    sounds.stepDownAfter(next, 3);
    loop.advance(1000);
    sounds.removeAllSounds();  // a sweep before the step forgets it
    // This runs past 3000 ms, when the forgotten step would have come.
    loop.advance(5000);
    EXPECT_EQ(audio.playingCount(), 0u);
}

}  // namespace
}  // namespace qs

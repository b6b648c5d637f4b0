#pragma once

#include <memory>
#include <string>

#include "client/playing_sound.h"
#include "runtime/event_loop.h"

namespace qs {

class AssetCatalogue;

// The music: one looping track on a channel of its own, outside the sound
// registries, so the sweeps of a page's scenes leave it playing. A page
// asks for its track; asking for the track that plays lets it play on, a
// new one fades in as the old fades out. The music switch silences it
// without forgetting the track, and the track is lowered (ducked) while a
// win sound plays over it. A track still being synthesised starts once it
// is ready, so asking never waits. Event thread only.
class MusicChannel {
public:
    static constexpr float duckedGain = 0.3f;       // share of the level under a win sound
    static constexpr std::int64_t fadeInMs = 1200;   // a track starting, or coming back up after a duck
    static constexpr std::int64_t fadeOutMs = 400;   // a track giving way to another, or to silence
    static constexpr std::int64_t duckMs = 200;      // going down under a win sound
    static constexpr std::int64_t readyPollMs = 50;  // how often a track being made is looked for

    MusicChannel(AudioDevice& audio, const AssetCatalogue& catalogue, EventLoop& loop);  // all outlive this
    ~MusicChannel();
    MusicChannel(const MusicChannel&) = delete;
    MusicChannel& operator=(const MusicChannel&) = delete;

    // The asset to loop ("SoundLobbyMusic"); "" for none.
    void play(const std::string& track);
    // The music switch; off stops the track, on starts the one asked for.
    void setOn(bool on);
    bool isOn() const { return on; }
    void setDucked(bool ducked);
    bool isDucked() const { return ducked; }

    const std::string& wantedTrack() const { return wanted; }
    // The asset that plays now, or "" when none does.
    std::string playingTrack() const;
    // The level the track is at or on its way to, 0..1.
    float targetGain() const { return ducked ? duckedGain : 1.0f; }

private:
    void start();
    void retire();
    void cancelWaiting();

    AudioDevice& audio;
    const AssetCatalogue& catalogue;
    EventLoop& loop;
    std::string wanted;
    bool on = true;
    bool ducked = false;
    std::unique_ptr<BackgroundSound> sound;     // the track that plays
    std::unique_ptr<BackgroundSound> retiring;  // the previous one, fading out
    TimerId retireTimer = 0;
    TimerId readyTimer = 0;
};

}  // namespace qs

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/music_channel.h"
#include "client/playing_sound.h"
#include "client/sound_settings.h"
#include "runtime/event_loop.h"

namespace qs {

class AssetCatalogue;

// The registry of the sounds that are playing: looping sounds, which play
// until removed, and one-shot sounds, which leave the registry when they end.
// Handles count from 1, one counter per kind. The client owns the one
// instance; everything runs on the event thread.
//
// A sound whose asset is not in the catalogue is not played: the error,
// naming it, goes to the diagnostic output and the call returns handle 0,
// which no registry holds.
//
// Beside the registries the manager holds the music channel (music()),
// which sweeps leave alone; the music is lowered while any sound named in
// the page's ducking set plays.
class SoundManager {
public:
    using Handle = int;
    using CompleteHandler = std::function<void()>;

    // A looping sound stepped down after its passes plays on at this share of its level.
    static constexpr float steppedDownGain = 0.35f;
    static constexpr std::int64_t stepDownFadeMs = 1500;

    SoundManager(AudioDevice& audio, const AssetCatalogue& catalogue, EventLoop& loop);  // all outlive this
    ~SoundManager();  // stops every sound without running a handler
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    Handle initBackgroundSound(const std::string& soundClass, std::int64_t startMs = 0);
    void removeBackgroundSound(Handle handle);  // unknown handles are ignored
    // When the sound ends by itself it is removed, then the handler runs.
    Handle initSimpleSound(const std::string& soundClass, std::int64_t startTime = 0,
                           CompleteHandler soundCompleteHandler = {}, ChannelMix mix = {});
    // After `passes` whole passes from its start, the looping sound fades
    // down to steppedDownGain and plays on there. Unknown handles are ignored.
    void stepDownAfter(Handle handle, int passes);
    // Ends every one-shot present at the call as if it had completed: each is
    // stopped and removed, then its handler runs (once). One-shots that those
    // handlers start are new registrations and keep playing.
    void removeSimpleSounds();
    void removeBackgroundSounds();
    void removeAllSounds();  // looping ones, then one-shots

    // Pause and resume; a position of -1 resumes where the sound was stopped.
    void stopBackgroundSound(Handle handle);
    void stopSimpleSound(Handle handle);
    void stopBackgroundSounds();
    void stopSimpleSounds();
    void stopAllSounds();
    void playBackgroundSound(Handle handle, std::int64_t positionMs = -1);
    void playSimpleSound(Handle handle, std::int64_t positionMs = -1);
    void playBackgroundSounds();
    void playSimpleSounds();
    void playAllSounds();

    // Applies the player's choices at once; a volume outside 0..100 is
    // brought to the nearest end.
    void applySettings(const SoundSettings& chosen);
    const SoundSettings& settings() const { return soundSettings; }

    MusicChannel& music() { return musicChannel; }
    const MusicChannel& music() const { return musicChannel; }
    // The sounds (asset names) that lower the music while they play; the
    // page on show sets them, a page change clears them.
    void setMusicDuckedBy(std::set<std::string> soundClasses);

    bool hasBackgroundSound(Handle handle) const { return backgroundSounds.count(handle) > 0; }
    bool hasSimpleSound(Handle handle) const { return simpleSounds.count(handle) > 0; }
    std::size_t backgroundSoundCount() const { return backgroundSounds.size(); }
    std::size_t simpleSoundCount() const { return simpleSounds.size(); }
    // Asset names of what plays now: the music track, then the registered
    // looping sounds and one-shots, each in handle order.
    std::vector<std::string> playingSoundNames() const;
    const BackgroundSound* backgroundSound(Handle handle) const;  // null when not registered
    const SimpleSound* simpleSound(Handle handle) const;

private:
    struct OneShot {
        std::unique_ptr<SimpleSound> sound;
        CompleteHandler finish;  // unregisters, then runs the caller's handler
    };

    SoundDataPtr findSound(const std::string& soundClass) const;
    void finishSimpleSound(Handle handle, const CompleteHandler& soundCompleteHandler);
    void forgetStepDown(Handle handle);
    // Ducks the music while a ducking sound plays; run after every change of the registries.
    void updateDucking();

    AudioDevice& audio;
    const AssetCatalogue& catalogue;
    EventLoop& loop;
    MusicChannel musicChannel;
    std::set<std::string> duckingSounds;
    std::map<Handle, TimerId> stepDowns;  // looping sounds waiting to step down
    std::map<Handle, std::unique_ptr<BackgroundSound>> backgroundSounds;
    std::map<Handle, OneShot> simpleSounds;
    Handle lastBackgroundHandle = 0;
    Handle lastSimpleHandle = 0;
    SoundSettings soundSettings;
};

}  // namespace qs

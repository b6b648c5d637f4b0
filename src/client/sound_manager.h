#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/playing_sound.h"
#include "client/sound_settings.h"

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
class SoundManager {
public:
    using Handle = int;
    using CompleteHandler = std::function<void()>;

    SoundManager(AudioDevice& audio, const AssetCatalogue& catalogue);  // both outlive this
    ~SoundManager();  // stops every sound without running a handler
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    Handle initBackgroundSound(const std::string& soundClass, std::int64_t startMs = 0);
    void removeBackgroundSound(Handle handle);  // unknown handles are ignored
    // When the sound ends by itself it is removed, then the handler runs.
    Handle initSimpleSound(const std::string& soundClass, std::int64_t startTime = 0,
                           CompleteHandler soundCompleteHandler = {});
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

    bool hasBackgroundSound(Handle handle) const { return backgroundSounds.count(handle) > 0; }
    bool hasSimpleSound(Handle handle) const { return simpleSounds.count(handle) > 0; }
    std::size_t backgroundSoundCount() const { return backgroundSounds.size(); }
    std::size_t simpleSoundCount() const { return simpleSounds.size(); }
    // Asset names of the registered sounds that play now: looping ones, then
    // one-shots, each in handle order.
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

    AudioDevice& audio;
    const AssetCatalogue& catalogue;
    std::map<Handle, std::unique_ptr<BackgroundSound>> backgroundSounds;
    std::map<Handle, OneShot> simpleSounds;
    Handle lastBackgroundHandle = 0;
    Handle lastSimpleHandle = 0;
    SoundSettings soundSettings;
};

}  // namespace qs

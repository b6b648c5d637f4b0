/*
 * Starts, pauses and ends the game's sounds through two maps from handle to sound, one for looping
 * sounds and one for one-shots. A one-shot leaves by a single path, finishSimpleSound, whether it
 * ends by itself or is swept away, and that keeps its handler to one run. Starting or removing a
 * sound also works out afresh whether the music must be lowered. Timers that step looping sounds
 * down are kept by the same handles and are cancelled with their sounds.
 */
#include "client/sound_manager.h"

#include <algorithm>
#include <vector>

#include "runtime/asset_catalogue.h"
#include "runtime/log.h"

namespace qs {

SoundManager::SoundManager(AudioDevice& device, const AssetCatalogue& assets, EventLoop& eventLoop)
    : audio(device), catalogue(assets), loop(eventLoop), musicChannel(device, assets, eventLoop) {}

SoundManager::~SoundManager() {
    // The waiting callbacks hold `this`, so none may be left in the loop, which outlives the
    // manager.
    for (const auto& [handle, timer] : stepDowns) loop.cancel(timer);
}

SoundDataPtr SoundManager::findSound(const std::string& soundClass) const {
    try {
        return catalogue.sound(soundClass);
    } catch (const UnknownAssetError& error) {
        Log::write(std::string("Sound not played: ") + error.what());
        return nullptr;
    }
}

SoundManager::Handle SoundManager::initBackgroundSound(const std::string& soundClass, std::int64_t startMs) {
    SoundDataPtr sound = findSound(soundClass);
    if (!sound) return 0;
    // Counted up only once the asset is found, so a failed start uses no number. Handles are not
    // reused, and an old one cannot reach a newer sound.
    Handle handle = ++lastBackgroundHandle;
    backgroundSounds[handle] = std::make_unique<BackgroundSound>(audio, std::move(sound), startMs);
    updateDucking();
    return handle;
}

void SoundManager::removeBackgroundSound(Handle handle) {
    auto found = backgroundSounds.find(handle);
    if (found == backgroundSounds.end()) return;
    found->second->stop();
    backgroundSounds.erase(found);
    forgetStepDown(handle);
    updateDucking();
}

// Counted from the pass under way: a sound just started has all its passes ahead.
void SoundManager::stepDownAfter(Handle handle, int passes) {
    auto found = backgroundSounds.find(handle);
    if (found == backgroundSounds.end()) return;
    // A second call replaces the first timer instead of adding another.
    forgetStepDown(handle);
    const BackgroundSound& sound = *found->second;
    // A loop of 4000 ms that is 1000 ms into its pass, with 2 passes asked for, steps down in 4000
    // * 2 - 1000 = 7000 ms. A negative result becomes 0 below.
    const std::int64_t due = sound.sound()->durationMs() * passes - sound.positionMs();
    stepDowns[handle] = loop.setTimeout(std::max<std::int64_t>(due, 0), [this, handle] {
        // The timer has fired, so its entry goes first; otherwise a later forgetStepDown would
        // cancel a timer that is already spent.
        stepDowns.erase(handle);
        if (auto quieter = backgroundSounds.find(handle); quieter != backgroundSounds.end()) {
            quieter->second->setGain(steppedDownGain, stepDownFadeMs);
        }
    });
}

void SoundManager::forgetStepDown(Handle handle) {
    if (auto found = stepDowns.find(handle); found != stepDowns.end()) {
        loop.cancel(found->second);
        stepDowns.erase(found);
    }
}

void SoundManager::setMusicDuckedBy(std::set<std::string> soundClasses) {
    duckingSounds = std::move(soundClasses);
    // Takes effect on sounds already playing; an empty set brings the music back up.
    updateDucking();
}

// Looks through both registries each time instead of counting starts and ends, so two ducking
// sounds that overlap keep the music down until the second is gone. A registered sound that is
// stopped does not count.
void SoundManager::updateDucking() {
    auto ducks = [this](const PlayingSound& sound) {
        return sound.isPlaying() && duckingSounds.count(sound.sound()->name) > 0;
    };
    bool ducked = false;
    for (const auto& [handle, sound] : backgroundSounds) ducked = ducked || ducks(*sound);
    for (const auto& [handle, entry] : simpleSounds) ducked = ducked || ducks(*entry.sound);
    musicChannel.setDucked(ducked);
}

SoundManager::Handle SoundManager::initSimpleSound(const std::string& soundClass, std::int64_t startTime,
                                                   CompleteHandler soundCompleteHandler, ChannelMix mix) {
    SoundDataPtr sound = findSound(soundClass);
    // The handler is dropped without running here, so a caller that waits for it must check for
    // handle 0.
    if (!sound) return 0;
    Handle handle = ++lastSimpleHandle;
    CompleteHandler finish = [this, handle, soundCompleteHandler = std::move(soundCompleteHandler)] {
        finishSimpleSound(handle, soundCompleteHandler);
    };
    OneShot& entry = simpleSounds[handle];
    // The entry keeps its own copy, so that removeSimpleSounds can end the sound just as its
    // natural end would.
    entry.finish = finish;
    entry.sound = std::make_unique<SimpleSound>(audio, std::move(sound), startTime, finish, mix);
    updateDucking();
    return handle;
}

// The handler is the caller's, held by the entry about to be erased, so it is
// copied first; it may start or remove sounds of its own.
void SoundManager::finishSimpleSound(Handle handle, const CompleteHandler& soundCompleteHandler) {
    auto found = simpleSounds.find(handle);
    // A second finish for the same handle stops here, so the handler cannot run twice.
    if (found == simpleSounds.end()) return;
    CompleteHandler handler = soundCompleteHandler;
    // Moved out so that the sound outlives its entry: it can still be stopped, and the registry
    // and the ducking are already up to date when the handler runs.
    OneShot ending = std::move(found->second);
    simpleSounds.erase(found);
    ending.sound->stop();
    updateDucking();
    if (handler) handler();
}

void SoundManager::removeSimpleSounds() {
    std::vector<Handle> present;
    for (const auto& [handle, entry] : simpleSounds) present.push_back(handle);
    // Handlers may add and remove sounds while this runs: each handle is
    // looked up afresh and those already gone are skipped.
    for (Handle handle : present) {
        auto found = simpleSounds.find(handle);
        if (found == simpleSounds.end()) continue;
        // Copied because the call removes the entry that holds it, and a function must not be
        // destroyed while it runs.
        CompleteHandler finish = found->second.finish;
        finish();
    }
}

void SoundManager::removeBackgroundSounds() {
    auto removed = std::move(backgroundSounds);
    // A map that was moved from is valid but its content is unspecified, so it is emptied
    // explicitly.
    backgroundSounds.clear();
    for (auto& [handle, sound] : removed) {
        sound->stop();
        forgetStepDown(handle);
    }
    updateDucking();
}

void SoundManager::removeAllSounds() {
    // Looping sounds go first: one that a one-shot's handler starts in the second step is new and
    // keeps playing.
    removeBackgroundSounds();
    removeSimpleSounds();
}

// The sound stays registered, so its handle remains good for playing it again or removing it.
void SoundManager::stopBackgroundSound(Handle handle) {
    if (auto found = backgroundSounds.find(handle); found != backgroundSounds.end()) found->second->stop();
}

void SoundManager::stopSimpleSound(Handle handle) {
    if (auto found = simpleSounds.find(handle); found != simpleSounds.end()) found->second.sound->stop();
}

void SoundManager::stopBackgroundSounds() {
    for (auto& [handle, sound] : backgroundSounds) sound->stop();
}

void SoundManager::stopSimpleSounds() {
    for (auto& [handle, entry] : simpleSounds) entry.sound->stop();
}

void SoundManager::stopAllSounds() {
    stopBackgroundSounds();
    stopSimpleSounds();
}

void SoundManager::playBackgroundSound(Handle handle, std::int64_t positionMs) {
    if (auto found = backgroundSounds.find(handle); found != backgroundSounds.end()) found->second->play(positionMs);
}

void SoundManager::playSimpleSound(Handle handle, std::int64_t positionMs) {
    if (auto found = simpleSounds.find(handle); found != simpleSounds.end()) found->second.sound->play(positionMs);
}

void SoundManager::playBackgroundSounds() {
    for (auto& [handle, sound] : backgroundSounds) sound->play(-1);
}

void SoundManager::playSimpleSounds() {
    for (auto& [handle, entry] : simpleSounds) entry.sound->play(-1);
}

void SoundManager::playAllSounds() {
    playBackgroundSounds();
    playSimpleSounds();
}

void SoundManager::applySettings(const SoundSettings& chosen) {
    soundSettings = chosen;
    // The brought-in values are the ones kept, so settings() gives 100 for a chosen 130 and 0 for
    // -5.
    soundSettings.effectsVolume = std::clamp(chosen.effectsVolume, 0, 100);
    soundSettings.musicVolume = std::clamp(chosen.musicVolume, 0, 100);
    audio.setMuted(!soundSettings.effects);
    // The levels are set even when the effects are switched off, so the two choices stay
    // independent.
    audio.setLevels(volumeGain(soundSettings.effectsVolume), volumeGain(soundSettings.musicVolume));
    musicChannel.setOn(soundSettings.music);
}

// An asset playing under two handles is named twice; stopped sounds are left out.
std::vector<std::string> SoundManager::playingSoundNames() const {
    std::vector<std::string> names;
    if (std::string track = musicChannel.playingTrack(); !track.empty()) names.push_back(track);
    for (const auto& [handle, sound] : backgroundSounds) {
        if (sound->isPlaying()) names.push_back(sound->sound()->name);
    }
    for (const auto& [handle, entry] : simpleSounds) {
        if (entry.sound->isPlaying()) names.push_back(entry.sound->sound()->name);
    }
    return names;
}

// The pointer is borrowed and lasts only until the sound is removed.
const BackgroundSound* SoundManager::backgroundSound(Handle handle) const {
    auto found = backgroundSounds.find(handle);
    return found == backgroundSounds.end() ? nullptr : found->second.get();
}

// A one-shot also goes when it ends by itself, so do not keep this pointer; look the handle up
// again.
const SimpleSound* SoundManager::simpleSound(Handle handle) const {
    auto found = simpleSounds.find(handle);
    return found == simpleSounds.end() ? nullptr : found->second.sound.get();
}

}  // namespace qs

/*
 * Keeps one sound asset on one device channel and remembers where it stopped. Both play()
 * overrides go through start(), which stops a running channel and then hands the device a
 * completion guarded by a weak token. stop() and markEnded() swap that token, so only the latest
 * start gets an answer. A looping sound restarts itself from the completion, and a one-shot sound
 * calls its handler.
 */
#include "client/playing_sound.h"

#include <utility>

namespace qs {

PlayingSound::PlayingSound(AudioDevice& device, SoundDataPtr sound, ChannelMix channelMix)
    : audio(device), asset(std::move(sound)), mix(channelMix) {}

PlayingSound::~PlayingSound() {
    if (playing) audio.stop(channel);
}

void PlayingSound::stop() {
    if (!playing) return;
    position = audio.positionMs(channel);
    // Swapped before the device call, so a completion raised during audio.stop() is already stale.
    subscription = std::make_shared<int>(0);
    audio.stop(channel);
    playing = false;
}

void PlayingSound::start(std::int64_t positionMs, int repetitions, std::function<void()> onComplete) {
    stop();
    // Read after stop(), which has just updated position: play(-1) on a sound now at 1500 ms
    // restarts it from 1500.
    std::int64_t from = positionMs == -1 ? position : positionMs;
    auto completion = [token = std::weak_ptr<int>(subscription), onComplete = std::move(onComplete)] {
        if (!token.expired()) onComplete();
    };
    channel = audio.play(asset, from, repetitions, mix, std::move(completion));
    playing = true;
}

std::int64_t PlayingSound::positionMs() const { return playing ? audio.positionMs(channel) : position; }

void PlayingSound::setGain(float gain, std::int64_t fadeMs) {
    mix.gain = gain;
    if (playing) audio.setGain(channel, gain, fadeMs);
}

void PlayingSound::markEnded() {
    playing = false;
    position = 0;
    subscription = std::make_shared<int>(0);
}

BackgroundSound::BackgroundSound(AudioDevice& audio, SoundDataPtr sound, std::int64_t startMs, ChannelMix mix)
    : PlayingSound(audio, std::move(sound), mix) {
    play(startMs);
}

void BackgroundSound::play(std::int64_t positionMs) {
    start(positionMs, maxLoop, [this] {
        // Clears playing first, so the stop() inside the new start does not touch the finished
        // channel.
        markEnded();
        play(0);
    });
}

SimpleSound::SimpleSound(AudioDevice& audio, SoundDataPtr sound, std::int64_t startTime,
                         std::function<void()> soundCompleteHandler, ChannelMix mix)
    : PlayingSound(audio, std::move(sound), mix), completeHandler(std::move(soundCompleteHandler)) {
    play(startTime);
}

void SimpleSound::play(std::int64_t positionMs) {
    // The handler may destroy this sound (the registry removes it), so it is
    // called from a copy and nothing of this object is touched afterwards.
    start(positionMs, 1, [this] {
        markEnded();
        if (!completeHandler) return;
        auto handler = completeHandler;
        handler();
    });
}

}  // namespace qs

#include "client/playing_sound.h"

#include <utility>

namespace qs {

PlayingSound::PlayingSound(AudioDevice& device, SoundDataPtr sound) : audio(device), asset(std::move(sound)) {}

PlayingSound::~PlayingSound() {
    if (playing) audio.stop(channel);
}

void PlayingSound::stop() {
    if (!playing) return;
    position = audio.positionMs(channel);
    subscription = std::make_shared<int>(0);
    audio.stop(channel);
    playing = false;
}

void PlayingSound::start(std::int64_t positionMs, int repetitions, std::function<void()> onComplete) {
    stop();
    std::int64_t from = positionMs == -1 ? position : positionMs;
    auto completion = [token = std::weak_ptr<int>(subscription), onComplete = std::move(onComplete)] {
        if (!token.expired()) onComplete();
    };
    channel = audio.play(asset, from, repetitions, std::move(completion));
    playing = true;
}

void PlayingSound::markEnded() {
    playing = false;
    position = 0;
    subscription = std::make_shared<int>(0);
}

BackgroundSound::BackgroundSound(AudioDevice& audio, SoundDataPtr sound, std::int64_t startMs)
    : PlayingSound(audio, std::move(sound)) {
    play(startMs);
}

void BackgroundSound::play(std::int64_t positionMs) {
    start(positionMs, maxLoop, [this] {
        markEnded();
        play(0);
    });
}

SimpleSound::SimpleSound(AudioDevice& audio, SoundDataPtr sound, std::int64_t startTime,
                         std::function<void()> soundCompleteHandler)
    : PlayingSound(audio, std::move(sound)), completeHandler(std::move(soundCompleteHandler)) {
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

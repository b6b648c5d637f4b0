#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/audio.h"
#include "runtime/sound_data.h"

namespace qs {

// What both kinds of sound share: a sound asset on one platform channel, the
// remembered position and whether it plays. A completion subscription is
// dropped by replacing its token, so a completion that arrives after a stop
// (or after the sound is gone) finds its token expired and does nothing.
class PlayingSound {
public:
    PlayingSound(AudioDevice& audio, SoundDataPtr sound, ChannelMix mix = {});
    virtual ~PlayingSound();
    PlayingSound(const PlayingSound&) = delete;
    PlayingSound& operator=(const PlayingSound&) = delete;

    // From positionMs, or the remembered position when it is -1.
    virtual void play(std::int64_t positionMs = -1) = 0;
    // Pauses, remembering where it was; does nothing when not playing.
    void stop();

    // The level and stereo place of every later play; a gain change reaches
    // a playing channel over fadeMs.
    void setGain(float gain, std::int64_t fadeMs = 0);
    const ChannelMix& channelMix() const { return mix; }

    bool isPlaying() const { return playing; }
    std::int64_t rememberedPosition() const { return position; }  // ms
    // Where it is now, in ms: the channel's position while playing, else the remembered one.
    std::int64_t positionMs() const;
    const SoundDataPtr& sound() const { return asset; }

protected:
    // Starts the channel with `repetitions`; onComplete runs on the event
    // thread when the channel ends by itself.
    void start(std::int64_t positionMs, int repetitions, std::function<void()> onComplete);
    // The channel ended by itself: no longer playing, back at the start.
    void markEnded();

private:
    AudioDevice& audio;
    SoundDataPtr asset;
    ChannelId channel = 0;
    ChannelMix mix;
    std::int64_t position = 0;
    bool playing = false;
    std::shared_ptr<int> subscription = std::make_shared<int>(0);
};

// A looping sound: each play asks for maxLoop repetitions and, should they
// all be played, starts again from the beginning; it never ends by itself.
class BackgroundSound : public PlayingSound {
public:
    static constexpr int maxLoop = 1000;

    // Starts playing at once from startMs.
    BackgroundSound(AudioDevice& audio, SoundDataPtr sound, std::int64_t startMs = 0, ChannelMix mix = {});
    void play(std::int64_t positionMs = -1) override;
};

// A one-shot sound: plays once; when it ends by itself its completion
// handler (if any) runs.
class SimpleSound : public PlayingSound {
public:
    // Starts playing at once from startTime.
    SimpleSound(AudioDevice& audio, SoundDataPtr sound, std::int64_t startTime = 0,
                std::function<void()> soundCompleteHandler = {}, ChannelMix mix = {});
    void play(std::int64_t positionMs = -1) override;

private:
    std::function<void()> completeHandler;
};

}  // namespace qs

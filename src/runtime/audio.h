#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "runtime/sound_data.h"

namespace qs {

using ChannelId = std::uint64_t;  // 0 is never a channel

// How loud a channel plays and where it stands between the speakers.
struct ChannelMix {
    float gain = 1;  // linear, 0..1
    float pan = 0;   // -1 left .. 1 right; the far side fades out, the near one keeps its level
    bool music = false;  // the music: the sound-effects switch (setMuted) leaves it playing
};

// Sound playback. Completion handlers run on the event thread, once, when a
// channel has played all its repetitions by itself; a stopped channel never
// reports completion.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Plays `sound` from positionMs, `repetitions` times in all (the first from
    // the position, the rest from the start), with `mix` from its first sample.
    virtual ChannelId play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions,
                           ChannelMix mix, std::function<void()> onComplete) = 0;
    ChannelId play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions,
                   std::function<void()> onComplete) {
        return play(sound, positionMs, repetitions, ChannelMix{}, std::move(onComplete));
    }
    // Position within the sound now playing on the channel, in ms; 0 if none.
    virtual std::int64_t positionMs(ChannelId channel) const = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual bool isPlaying(ChannelId channel) const = 0;
    // Moves a playing channel's gain to `gain` in a straight line over fadeMs
    // (at once for 0), so that a change makes no click. Unknown channels are ignored.
    virtual void setGain(ChannelId channel, float gain, std::int64_t fadeMs) = 0;
    // The sound-effects switch: mutes every channel but the music; muted
    // channels still keep time.
    virtual void setMuted(bool muted) = 0;
    // The levels of the effects and of the music (the channels whose mix
    // says music), linear 0..1, over each channel's own gain.
    virtual void setLevels(float effects, float music) = 0;
};

}  // namespace qs

/*
 * Gives tests an audio device that makes no sound but remembers what it was asked to play. Calls
 * pass through to a HeadlessAudio on the same event loop, and play() also adds an entry stamped
 * with the loop's time. That list ties names to channels, so a test can ask by sound name what is
 * playing and at what gain.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_audio.h"
#include "runtime/event_loop.h"

namespace qs::test {

// A silent sound asset of the given length.
inline SoundDataPtr silenceOf(const std::string& name, std::int64_t ms) {
    auto sound = std::make_shared<SoundData>();
    sound->name = name;
    // Dividing by 1000 before multiplying by the channels rounds down to whole frames, so the
    // channels stay equally long.
    sound->samples.assign(static_cast<std::size_t>(ms * SoundData::sampleRate / 1000 * SoundData::channels), 0);
    return sound;
}

// A sound that started playing, and when (ms on the manual clock).
struct PlayedSound {
    std::int64_t at = 0;
    std::string name;
    int repetitions = 1;
    ChannelMix mix;
    ChannelId channel = 0;
};

// Headless audio that keeps time and writes down every sound it starts.
class RecordingAudio : public AudioDevice {
public:
    explicit RecordingAudio(EventLoop& loop) : loop(loop), device(loop) {}

    using AudioDevice::play;
    ChannelId play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions, ChannelMix mix,
                   std::function<void()> onComplete) override {
        // Started first, because the entry below needs the channel the device hands out.
        const ChannelId channel = device.play(sound, positionMs, repetitions, mix, std::move(onComplete));
        played.push_back({loop.now(), sound->name, repetitions, mix, channel});
        return channel;
    }
    std::int64_t positionMs(ChannelId channel) const override { return device.positionMs(channel); }
    void stop(ChannelId channel) override { device.stop(channel); }
    bool isPlaying(ChannelId channel) const override { return device.isPlaying(channel); }
    void setGain(ChannelId channel, float gain, std::int64_t fadeMs) override {
        device.setGain(channel, gain, fadeMs);
    }
    void setMuted(bool muted) override { device.setMuted(muted); }
    void setLevels(float effects, float music) override { device.setLevels(effects, music); }
    float effectsLevel() const { return device.effectsLevel(); }
    float musicLevel() const { return device.musicLevel(); }

    // The latest channel started for a sound (0 if none), and its gain now.
    ChannelId channelOf(const std::string& name) const {
        // Searched from the newest entry back: for a sound started on channel 1 and later on
        // channel 3, the answer is 3.
        for (auto sound = played.rbegin(); sound != played.rend(); ++sound) {
            if (sound->name == name) return sound->channel;
        }
        return 0;
    }
    // A name that was never played asks the device about channel 0.
    bool isPlaying(const std::string& name) const { return isPlaying(channelOf(name)); }
    float gainOf(const std::string& name) const { return device.gainOf(channelOf(name)); }
    std::size_t playingCount() const { return device.playingCount(); }

    std::vector<PlayedSound> played;

private:
    // Held by reference, so the loop must outlive this object.
    EventLoop& loop;
    HeadlessAudio device;
};

}  // namespace qs::test

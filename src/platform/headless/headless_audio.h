#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/audio_timeline.h"
#include "platform/headless/audio_capture.h"
#include "runtime/audio.h"
#include "runtime/event_loop.h"

namespace qs {

// Plays nothing but keeps time on the loop's clock: a channel completes
// after its sound's duration times its repetitions, less the start position.
// Given a capture file, it also writes what a sound card would have played
// there (see AudioCapture).
class HeadlessAudio : public AudioDevice {
public:
    // The loop must outlive this; a capture file that cannot be written throws.
    explicit HeadlessAudio(EventLoop& loop, const std::filesystem::path& captureFile = {});
    ~HeadlessAudio() override;
    HeadlessAudio(const HeadlessAudio&) = delete;
    HeadlessAudio& operator=(const HeadlessAudio&) = delete;

    using AudioDevice::play;
    ChannelId play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions, ChannelMix mix,
                   std::function<void()> onComplete) override;
    std::int64_t positionMs(ChannelId channel) const override;
    void stop(ChannelId channel) override;
    bool isPlaying(ChannelId channel) const override;
    void setGain(ChannelId channel, float gain, std::int64_t fadeMs) override;
    void setMuted(bool value) override;
    bool isMuted() const { return muted; }
    void setLevels(float effects, float music) override;
    float effectsLevel() const { return levels.first; }
    float musicLevel() const { return levels.second; }
    std::size_t playingCount() const { return channels.size(); }
    // The gain a channel plays at now; 0 for an unknown channel.
    float gainOf(ChannelId channel) const;

    // Captures up to the present and completes the capture file; nothing is
    // captured afterwards. The destructor does it too.
    void finishCapture();

private:
    struct Channel {
        AudioTimeline timeline;
        TimerId completion = 0;
        std::function<void()> onComplete;
        GainRamp gain;
    };

    void complete(ChannelId channel);
    void capture();

    EventLoop& loop;
    std::map<ChannelId, Channel> channels;
    std::unique_ptr<AudioCapture> recorder;  // null without a capture file
    ChannelId nextChannel = 1;
    bool muted = false;
    std::pair<float, float> levels{1, 1};  // effects, music
};

}  // namespace qs

#pragma once

#include <functional>
#include <map>

#include "platform/audio_timeline.h"
#include "runtime/audio.h"
#include "runtime/event_loop.h"

namespace qs {

// Plays nothing but keeps time on the loop's clock: a channel completes
// after its sound's duration times its repetitions, less the start position.
class HeadlessAudio : public AudioDevice {
public:
    explicit HeadlessAudio(EventLoop& loop);  // the loop must outlive this
    ~HeadlessAudio() override;
    HeadlessAudio(const HeadlessAudio&) = delete;
    HeadlessAudio& operator=(const HeadlessAudio&) = delete;

    ChannelId play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions,
                   std::function<void()> onComplete) override;
    std::int64_t positionMs(ChannelId channel) const override;
    void stop(ChannelId channel) override;
    bool isPlaying(ChannelId channel) const override;
    void setMuted(bool value) override { muted = value; }
    bool isMuted() const { return muted; }
    void setVolume(int percent) override { volumePercent = percent; }
    int volume() const { return volumePercent; }
    std::size_t playingCount() const { return channels.size(); }

private:
    struct Channel {
        AudioTimeline timeline;
        TimerId completion = 0;
        std::function<void()> onComplete;
    };

    void complete(ChannelId channel);

    EventLoop& loop;
    std::map<ChannelId, Channel> channels;
    ChannelId nextChannel = 1;
    bool muted = false;
    int volumePercent = 100;
};

}  // namespace qs

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio_timeline.h"
#include "platform/gain_ramp.h"
#include "runtime/audio.h"
#include "runtime/event_loop.h"

namespace qs {

// Sound through SDL_mixer at 44100 Hz, 16-bit stereo. Completions come from
// the mixer (on its audio thread, or at once on a halt) and are posted to the
// event loop; only there is any state touched or any handler run. Positions
// are kept on the loop's clock. One instance at a time: the mixer is global.
class MixerAudio : public AudioDevice {
public:
    static constexpr int initialChannels = 32;

    // nullptr with `error` set when there is no audio device to open.
    static std::unique_ptr<MixerAudio> open(EventLoop& loop, std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    using AudioDevice::play;
    ChannelId play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions, ChannelMix mix,
                   std::function<void()> onComplete) override;
    std::int64_t positionMs(ChannelId channel) const override;
    void stop(ChannelId channel) override;
    bool isPlaying(ChannelId channel) const override;
    // The mixer's volume has 128 steps and changes between its buffers, so
    // a fade is stepped every fadeStepMs.
    void setGain(ChannelId channel, float gain, std::int64_t fadeMs) override;
    void setMuted(bool muted) override;
    void setLevels(float effects, float music) override;

    static constexpr std::int64_t fadeStepMs = 10;

private:
    struct Channel {
        SoundDataPtr sound;  // owns the samples the chunks point into
        Mix_Chunk* whole = nullptr;
        Mix_Chunk* tail = nullptr;  // the first repetition when it starts past 0
        int mixerChannel = -1;
        AudioTimeline timeline;
        std::function<void()> onComplete;
        GainRamp gain;
        PanGains pan;
        bool music = false;  // not muted by the sound-effects switch
        TimerId fading = 0;  // steps the volume while a fade runs
    };

    explicit MixerAudio(EventLoop& loop);
    static void mixerChannelFinished(int mixerChannel);
    void mixerChannelDone(int mixerChannel);
    void channelDone(ChannelId id);
    bool start(ChannelId id, Channel& channel, Mix_Chunk* chunk, int times);
    int freeMixerChannel();
    void applyVolume(const Channel& channel) const;
    void stepFade(ChannelId id);
    void complete(ChannelId id);
    void release(Channel& channel);
    void applyAllVolumes() const;

    EventLoop& loop;
    std::shared_ptr<int> alive;  // posted tasks check it before touching this
    std::map<ChannelId, Channel> channels;
    std::vector<ChannelId> owners;  // by mixer channel; 0 for none
    ChannelId nextChannel = 1;
    bool muted = false;
    float effectsLevel = 1;
    float musicLevel = 1;
};

// The mixer when an audio device opens, else silent audio that keeps time
// (after a warning), so the game runs either way.
std::unique_ptr<AudioDevice> openAudio(EventLoop& loop);

}  // namespace qs

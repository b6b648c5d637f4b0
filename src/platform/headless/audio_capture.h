#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/gain_ramp.h"
#include "runtime/audio.h"

namespace qs {

// What a sound card would have played, written to a WAV file (16-bit stereo
// at the sound sample rate): every voice summed with its gain and stereo
// place, clipped at full scale. Time is the event loop's, so a headless run
// on the manual clock captures exactly what a listener would hear. The
// owner renders up to the present before every change (renderUntil), so a
// change takes effect at the moment it was made.
class AudioCapture {
public:
    // Throws std::runtime_error when the file cannot be written.
    explicit AudioCapture(const std::filesystem::path& file);
    ~AudioCapture();  // completes the file
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    // A voice plays `sound` from positionMs for `repetitions` (as a channel does) from nowMs on.
    void start(ChannelId id, const SoundDataPtr& sound, std::int64_t nowMs, std::int64_t positionMs,
               int repetitions, ChannelMix mix);
    void stop(ChannelId id);
    void setGain(ChannelId id, std::int64_t nowMs, float gain, std::int64_t fadeMs);
    void setMuted(bool muted) { silent = muted; }
    void setLevels(float effects, float music) {
        effectsLevel = std::clamp(effects, 0.0f, 1.0f);
        musicLevel = std::clamp(music, 0.0f, 1.0f);
    }

    // Mixes and writes everything up to nowMs.
    void renderUntil(std::int64_t nowMs);
    // Frames written so far.
    std::int64_t framesWritten() const { return written; }
    // Writes the header's sizes and closes the file; further renders are ignored.
    void finish();

private:
    struct Voice {
        SoundDataPtr sound;
        std::int64_t startFrame = 0;   // capture frame of the first sample
        std::int64_t firstSample = 0;  // frame within the sound it starts at
        std::int64_t length = 0;       // frames it plays in all
        PanGains pan;
        GainRamp gain;
        bool music = false;  // not silenced by the sound-effects switch
    };

    void mixBlock(Voice& voice, std::int64_t from, std::int64_t count, std::vector<float>& mix) const;
    void writeHeader(std::uint32_t dataBytes);

    std::ofstream out;
    std::map<ChannelId, Voice> voices;
    std::int64_t written = 0;
    bool silent = false;
    float effectsLevel = 1;  // over every voice but the music
    float musicLevel = 1;
    bool finished = false;
};

}  // namespace qs

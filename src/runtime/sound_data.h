#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qs {

// A sound asset: 16-bit signed PCM, interleaved stereo at 44100 Hz.
struct SoundData {
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    std::string name;                  // asset name, e.g. "SoundReeling"
    std::vector<std::int16_t> samples;  // frames * channels values

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
    // Length in ms, rounded to the nearest millisecond.
    std::int64_t durationMs() const { return (frames() * 1000 + sampleRate / 2) / sampleRate; }
};

using SoundDataPtr = std::shared_ptr<const SoundData>;

}  // namespace qs

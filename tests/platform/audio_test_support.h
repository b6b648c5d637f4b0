/*
 * Makes in-memory sine tones for audio tests, with the same sample in both channels.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "runtime/sound_data.h"

namespace qs::test {

// A quiet tone of the given length.
inline SoundDataPtr toneOf(std::int64_t durationMs, const std::string& name = "SoundTest") {
    auto sound = std::make_shared<SoundData>();
    sound->name = name;
    // Whole-number division drops any part of a frame.
    const std::int64_t frames = durationMs * SoundData::sampleRate / 1000;
    sound->samples.resize(static_cast<std::size_t>(frames * SoundData::channels));
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // The peak is 1000 of a possible 32767, and 0.06 radians a frame gives a cycle about every
        // 105 frames.
        const auto value = static_cast<std::int16_t>(1000 * std::sin(frame * 0.06));
        sound->samples[static_cast<std::size_t>(frame * 2)] = value;
        sound->samples[static_cast<std::size_t>(frame * 2 + 1)] = value;
    }
    return sound;
}

}  // namespace qs::test

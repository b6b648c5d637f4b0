#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qs::wavstat {

// A 16-bit PCM WAV file read whole, as floats in [-1, 1).
struct WavFile {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Throws std::runtime_error naming the file when it is not 16-bit PCM WAV.
WavFile readWav(const std::filesystem::path& file);

}  // namespace qs::wavstat

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qs {

// Float working buffer of interleaved stereo frames at the sound sample rate.
struct StereoBuffer {
    static constexpr float sampleRate = 44100.0f;

    explicit StereoBuffer(std::size_t frameCount = 0) : samples(frameCount * 2, 0.0f) {}

    std::size_t frames() const { return samples.size() / 2; }
    float* frame(std::size_t index) { return samples.data() + index * 2; }

    std::vector<float> samples;
};

inline std::size_t framesForMs(double ms) {
    return static_cast<std::size_t>(ms * StereoBuffer::sampleRate / 1000.0 + 0.5);
}

// Small deterministic noise source, so every build makes the same sounds.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) * (2.0f / 4294967296.0f) - 1.0f;
    }

private:
    std::uint32_t state;
};

}  // namespace qs

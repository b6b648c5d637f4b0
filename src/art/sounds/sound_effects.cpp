#include "art/sounds/sound_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qs {
namespace {

// Feedback comb with a damped loop, the body of the reverb.
class Comb {
public:
    explicit Comb(std::size_t length) : line(length, 0.0f) {}
    float process(float input) {
        float output = line[index];
        damped = output * (1.0f - damping) + damped * damping;
        line[index] = input + damped * feedback;
        if (++index == line.size()) index = 0;
        return output;
    }

private:
    static constexpr float feedback = 0.8f;
    static constexpr float damping = 0.3f;
    std::vector<float> line;
    std::size_t index = 0;
    float damped = 0;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : line(length, 0.0f) {}
    float process(float input) {
        float delayed = line[index];
        line[index] = input + delayed * 0.5f;
        if (++index == line.size()) index = 0;
        return delayed - input;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
};

// One side of the reverb; the right side's lines are a little longer, which
// spreads the sound between the speakers.
class ReverbSide {
public:
    explicit ReverbSide(std::size_t spread)
        : combs{Comb(1116 + spread), Comb(1277 + spread), Comb(1422 + spread), Comb(1557 + spread)},
          allpasses{Allpass(556 + spread), Allpass(441 + spread)} {}
    float process(float input) {
        float sum = 0;
        for (Comb& comb : combs) sum += comb.process(input);
        for (Allpass& allpass : allpasses) sum = allpass.process(sum);
        return sum;
    }

private:
    std::array<Comb, 4> combs;
    std::array<Allpass, 2> allpasses;
};

}  // namespace

void addEcho(StereoBuffer& buffer, float delayMs, float feedback) {
    std::size_t delay = framesForMs(delayMs);
    if (delay == 0 || feedback <= 0) return;
    for (std::size_t i = delay; i < buffer.frames(); ++i) {
        float* now = buffer.frame(i);
        const float* before = buffer.frame(i - delay);
        now[0] += before[1] * feedback;
        now[1] += before[0] * feedback;
    }
}

void addReverb(StereoBuffer& buffer, float wet) {
    if (wet <= 0) return;
    ReverbSide left(0), right(23);
    const float inputGain = 0.12f * wet;
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        float* frame = buffer.frame(i);
        float input = (frame[0] + frame[1]) * inputGain;
        frame[0] += left.process(input);
        frame[1] += right.process(input);
    }
}

void foldLoop(StereoBuffer& buffer, std::size_t loopFrames) {
    if (loopFrames == 0) return;
    for (std::size_t i = loopFrames; i < buffer.frames(); ++i) {
        float* target = buffer.frame(i % loopFrames);
        const float* source = buffer.frame(i);
        target[0] += source[0];
        target[1] += source[1];
    }
    buffer.samples.resize(std::min(buffer.frames(), loopFrames) * 2);
}

void fadeOutEnd(StereoBuffer& buffer, float fadeMs) {
    std::size_t fade = std::min(framesForMs(fadeMs), buffer.frames());
    for (std::size_t i = 0; i < fade; ++i) {
        // i counts back from the last frame, which becomes exactly silent
        float t = static_cast<float>(i) / static_cast<float>(fade);
        float gain = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        float* frame = buffer.frame(buffer.frames() - 1 - i);
        frame[0] *= gain;
        frame[1] *= gain;
    }
}

void normalizePeak(StereoBuffer& buffer, float peak) {
    float highest = 0;
    for (float sample : buffer.samples) highest = std::max(highest, std::abs(sample));
    if (highest <= 0) return;
    float scale = peak / highest;
    for (float& sample : buffer.samples) sample *= scale;
}

std::vector<std::int16_t> toPcm16(const StereoBuffer& buffer) {
    std::vector<std::int16_t> pcm(buffer.samples.size());
    std::transform(buffer.samples.begin(), buffer.samples.end(), pcm.begin(), [](float sample) {
        float scaled = std::clamp(sample * 32767.0f, -32767.0f, 32767.0f);
        return static_cast<std::int16_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
    });
    return pcm;
}

}  // namespace qs

#include "art/sounds/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qs {
namespace {

// The reverb works on whole blocks, one delay line at a time, with its state
// in locals: the compiler cannot keep members in registers across stores
// into float buffers that might alias them.
constexpr float combFeedback = 0.8f;
constexpr float combDamping = 0.3f;

// Feedback comb with a damped loop, the body of the reverb; adds to `out`.
void combInto(const std::vector<float>& in, std::vector<float>& out, std::size_t length) {
    std::vector<float> line(length, 0.0f);
    std::size_t index = 0;
    float damped = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        float delayed = line[index];
        damped = delayed * (1.0f - combDamping) + damped * combDamping;
        line[index] = in[i] + damped * combFeedback;
        if (++index == length) index = 0;
        out[i] += delayed;
    }
}

void allpassInPlace(std::vector<float>& signal, std::size_t length) {
    std::vector<float> line(length, 0.0f);
    std::size_t index = 0;
    for (float& sample : signal) {
        float delayed = line[index];
        line[index] = sample + delayed * 0.5f;
        if (++index == length) index = 0;
        sample = delayed - sample;
    }
}

// One side of the reverb; the right side's lines are a little longer, which
// spreads the sound between the speakers.
std::vector<float> reverbSide(const std::vector<float>& in, std::size_t spread) {
    std::vector<float> out(in.size(), 0.0f);
    for (std::size_t length : {1116, 1277, 1422, 1557}) combInto(in, out, length + spread);
    for (std::size_t length : {556, 441}) allpassInPlace(out, length + spread);
    return out;
}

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
    const float inputGain = 0.12f * wet;
    std::vector<float> input(buffer.frames());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const float* frame = buffer.frame(i);
        input[i] = (frame[0] + frame[1]) * inputGain;
    }
    std::vector<float> left = reverbSide(input, 0), right = reverbSide(input, 23);
    for (std::size_t i = 0; i < input.size(); ++i) {
        float* frame = buffer.frame(i);
        frame[0] += left[i];
        frame[1] += right[i];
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

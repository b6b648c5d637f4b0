#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sounds/stereo_buffer.h"

namespace qs {

// State-variable filter in the trapezoidal form: stable at any cutoff, so a
// sweep may retune it on every sample.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void tune(float cutoffHz, float q) {
        float limited = std::clamp(cutoffHz, 20.0f, StereoBuffer::sampleRate * 0.45f);
        g = std::tan(std::numbers::pi_v<float> * limited / StereoBuffer::sampleRate);
        k = 1.0f / q;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    Output process(float input) {
        float v3 = input - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        return {v2, v1, input - k * v1 - v2};
    }

private:
    float g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0;
    float ic1 = 0, ic2 = 0;
};

// Note number to frequency: 69 is A4 at 440 Hz.
inline float pitchToHz(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

// Per-sample factor that makes a level fall by dropDb over `frames` samples.
inline double decayFactor(float dropDb, std::size_t frames) {
    if (frames == 0) return 1.0;
    return std::pow(10.0, -dropDb / 20.0 / static_cast<double>(frames));
}

}  // namespace qs

/*
 * Maps volume positions to linear gain in equal decibel steps, and amplitudes back to positions.
 */
#include "client/sound_settings.h"

#include <algorithm>
#include <cmath>

namespace qs {

namespace {

constexpr int fullVolume = 100;
constexpr int positionsPerStep = 10;

}  // namespace

float volumeGain(int position) {
    const int clamped = std::clamp(position, 0, fullVolume);
    if (clamped == 0) {
        return 0;
    }
    // Position 50 gives -4 * 50 / 10 = -20 dB, a gain of 0.1.
    const double decibels = -volumeStepDecibels * (fullVolume - clamped) / positionsPerStep;
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

int volumeOfAmplitude(double amplitude) {
    if (!(amplitude > 0)) {
        return 0;
    }
    const double decibels = 20 * std::log10(std::min(amplitude, 1.0));
    const long steps = std::lround(-decibels / volumeStepDecibels);
    // Amplitude 0.5 is -6.02 dB, about 1.5 steps, rounded to 2: position 80. Faint sounds stop at
    // 10.
    return std::max(positionsPerStep, fullVolume - static_cast<int>(steps) * positionsPerStep);
}

}  // namespace qs

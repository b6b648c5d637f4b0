#pragma once

#include <algorithm>
#include <cstdint>

namespace qs {

// A channel's gain on its way from one level to another in a straight line
// over a span of the clock; before the span it is `from`, after it `to`.
struct GainRamp {
    float from = 1;
    float to = 1;
    double startMs = 0;
    double endMs = 0;

    double at(double nowMs) const {
        if (nowMs >= endMs || endMs <= startMs) {
            return nowMs >= startMs ? to : from;
        }
        if (nowMs <= startMs) {
            return from;
        }
        return from + (to - from) * (nowMs - startMs) / (endMs - startMs);
    }

    // A ramp from wherever this one stands at nowMs to `target` over fadeMs.
    GainRamp towards(double nowMs, float target, std::int64_t fadeMs) const {
        return {static_cast<float>(at(nowMs)), std::clamp(target, 0.0f, 1.0f), nowMs,
                nowMs + static_cast<double>(std::max<std::int64_t>(fadeMs, 0))};
    }
};

// The level of each side for a stereo place: the far side fades out, the
// near one keeps its level, so a centred sound plays as recorded.
struct PanGains {
    float left = 1;
    float right = 1;

    static PanGains of(float pan) {
        const float place = std::clamp(pan, -1.0f, 1.0f);
        return {place > 0 ? 1 - place : 1.0f, place < 0 ? 1 + place : 1.0f};
    }
};

}  // namespace qs

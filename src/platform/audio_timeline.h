#pragma once

#include <algorithm>
#include <cstdint>

namespace qs {

// When a channel's playback ends and where in the sound it is at a moment:
// the first repetition starts at the start position, the others at 0.
struct AudioTimeline {
    std::int64_t startedAtMs = 0;  // clock time of the start
    std::int64_t startPositionMs = 0;  // 0..durationMs
    std::int64_t durationMs = 0;
    int repetitions = 1;  // at least 1

    static AudioTimeline make(std::int64_t nowMs, std::int64_t positionMs, std::int64_t durationMs,
                              int repetitions) {
        return {nowMs, std::clamp<std::int64_t>(positionMs, 0, std::max<std::int64_t>(durationMs, 0)),
                std::max<std::int64_t>(durationMs, 0), std::max(repetitions, 1)};
    }

    // Playing time of all repetitions, ms.
    std::int64_t totalMs() const { return durationMs * repetitions - startPositionMs; }

    std::int64_t positionAt(std::int64_t nowMs) const {
        if (durationMs == 0) {
            return 0;
        }
        const std::int64_t elapsed = std::clamp<std::int64_t>(nowMs - startedAtMs, 0, totalMs());
        return (startPositionMs + elapsed) % durationMs;
    }
};

}  // namespace qs

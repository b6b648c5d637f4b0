#pragma once

#include <cstdint>
#include <optional>

namespace qs {

// The count-up that shows money already moved, on every page that collects a
// win: every step adds a share of what is left (a ninth, rounded up) until the
// whole amount is counted. The caller runs step() on its 40 ms timer and
// switches the ticking sound to the fast one when a step says so.
class CountUp {
public:
    static constexpr std::int64_t stepDelay = 40;  // ms
    static constexpr int defaultVolume = 9;  // each step takes 1/volume of the rest
    static constexpr double fastShare = 0.9;  // the fast sound from 90 % counted

    struct Step {
        std::int64_t collected;  // counted before this step: what the texts show now
        bool switchToFast;       // true on the first step that reaches 90 %
    };

    // A negative amount counts as nothing to count.
    explicit CountUp(std::int64_t paid, int volume = defaultVolume)
        : total(paid > 0 ? paid : 0), divisor(volume > 0 ? volume : defaultVolume) {}

    // Empty once everything is counted: the caller then finishes.
    std::optional<Step> step();

    std::int64_t paid() const { return total; }
    std::int64_t collected() const { return counted; }

private:
    std::int64_t total;
    int divisor;
    std::int64_t counted = 0;
    bool fast = false;
};

}  // namespace qs

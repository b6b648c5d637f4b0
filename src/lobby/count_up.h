#pragma once

#include <cstdint>
#include <optional>

namespace qs {

// The count-up that shows money already moved: every step adds a ninth of
// what is left (rounded up) until the whole amount is counted. The caller
// runs step() on its 40 ms timer and switches the ticking sound to the fast
// one when a step says so.
class CountUp {
public:
    static constexpr std::int64_t stepDelay = 40;  // ms
    static constexpr int divisor = 9;
    static constexpr double fastShare = 0.9;  // the fast sound from 90 % counted

    struct Step {
        std::int64_t collected;  // counted before this step: what the texts show now
        bool switchToFast;       // true on the first step that reaches 90 %
    };

    // A negative amount counts as nothing to count.
    explicit CountUp(std::int64_t paid) : total(paid > 0 ? paid : 0) {}

    // Empty once everything is counted: the caller then finishes.
    std::optional<Step> step();

    std::int64_t paid() const { return total; }
    std::int64_t collected() const { return counted; }

private:
    std::int64_t total;
    std::int64_t counted = 0;
    bool fast = false;
};

}  // namespace qs

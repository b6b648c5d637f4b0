#pragma once

namespace qs {

// Timings of the free-games presentation (ms, or the book's frame).
struct TombalethTimings {
    int bookAnimationTimeout = 10500;
    int bookOpenedFrame = 50;
    int symbolAnimationTimeout = 4000;
    int waitBonusTimeout = 2500;
    int transformSlotTimeout = 400;
    int transformedLineTimeout = 300;
    int waitHideBonusTimeout = 6400;
};
inline constexpr TombalethTimings tombalethTimings{};

}  // namespace qs

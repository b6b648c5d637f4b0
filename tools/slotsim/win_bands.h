#pragma once

#include <array>

namespace qs::slotsim {

// A spin's win in bands of the total bet: nothing, then up to 1, 2, 5, 10,
// 20, 50, 100 and 500 times the bet, then above.
inline constexpr int winBandCount = 10;
inline constexpr std::array<long long, winBandCount - 1> winBandTops{0, 1, 2, 5, 10, 20, 50, 100, 500};

// The band of a win (credits) at a stake (credits).
inline int winBandOf(long long win, long long stake) {
    int band = 0;
    while (band < winBandCount - 1 && win > winBandTops[band] * stake) {
        ++band;
    }
    return band;
}

}  // namespace qs::slotsim

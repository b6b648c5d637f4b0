#pragma once

#include "slots/engine/math/exact/screen_law.h"

namespace qs {

// The chance that a screen pays nothing on the played lines and anywhere,
// split by whether it awards free games.
struct ZeroOdds {
    double withoutAward = 0;
    double withAward = 0;
};
ZeroOdds zeroOdds(const ScreenLaw& law, int lines);

}  // namespace qs

#pragma once

#include "slots/engine/math/exact/screen_wins.h"

#include <map>

namespace qs {

// The moments of a screen's whole win on the played lines by outcome, exact,
// from the laws of at most two lines at a time: the square of a sum of line
// pays is the sum of their products, and each product is read from the law
// of its two lines alone (which a reading of all nine lines at once would
// take seconds for).
std::map<ScreenOutcome, WinMoments> screenMoments(const ScreenLaw& law, int lines,
                                                  const ScreenTracker* tracker = nullptr);

}  // namespace qs

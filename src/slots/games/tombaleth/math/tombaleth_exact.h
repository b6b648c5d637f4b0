#pragma once

#include "slots/engine/math/exact/exact_return.h"

namespace qs {

// Tombaleth's free-games round: the bonus symbol, drawn evenly from the
// ordinary symbols at the award, pays anywhere for the whole round; an award
// in free games adds games and keeps it.
FreeRoundLaw tombalethFreeRound(int lines);

}  // namespace qs

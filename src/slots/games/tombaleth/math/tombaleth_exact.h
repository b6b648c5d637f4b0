#pragma once

#include "slots/engine/math/exact/exact_return.h"
#include "slots/engine/math/exact/round_model.h"

namespace qs {

// Tombaleth's free-games round: the bonus symbol, drawn evenly from the
// ordinary symbols at the award, pays anywhere for the whole round; an award
// in free games adds games and keeps it.
FreeRoundLaw tombalethFreeRound(int lines);
// The same round as a chain, one adding round per bonus symbol, each started evenly.
RoundModel tombalethRoundModel(int lines);

}  // namespace qs

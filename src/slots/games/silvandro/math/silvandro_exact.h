#pragma once

#include "slots/engine/math/exact/exact_return.h"
#include "slots/engine/math/exact/round_model.h"

namespace qs {

// Silvandro's free-games round: sets of free games at a multiplier that
// starts at firstFreeGamesMulti; an award in a set ends it and starts a
// fresh set at the next multiplier. Every free spin has the same law, so the
// round's figures have closed forms.
FreeRoundLaw silvandroFreeRound(int lines);
// The same round as a chain over its sets' multipliers, for the moments of its win.
RoundModel silvandroRoundModel(int lines);

}  // namespace qs

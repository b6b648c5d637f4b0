#pragma once

#include "slots/engine/math/exact/exact_return.h"

namespace qs {

// Silvandro's free-games round: sets of free games at a multiplier that
// starts at firstFreeGamesMulti; an award in a set ends it and starts a
// fresh set at the next multiplier. Every free spin has the same law, so the
// round's figures have closed forms.
FreeRoundLaw silvandroFreeRound(int lines);

}  // namespace qs

#pragma once

#include "slots/engine/math/exact/exact_return.h"
#include "slots/engine/math/exact/round_model.h"

#include <optional>

namespace qs {

// A game's exact uncapped return at the payout percentage, from its tables
// alone; none for an id no game has.
std::optional<ExactReturn> exactReturnOf(int gameId, int lines = 9, double percentage = 95);

// The exact first two moments of a game's whole base spin, its free games
// included (multiples of the bet per line), with no bank to cap the wins.
std::optional<SpinMoments> exactSpinMomentsOf(int gameId, int lines = 9, double percentage = 95);

}  // namespace qs

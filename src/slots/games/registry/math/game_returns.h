#pragma once

#include "slots/engine/math/exact/exact_return.h"

#include <optional>

namespace qs {

// A game's exact uncapped return at the payout percentage, from its tables
// alone; none for an id no game has.
std::optional<ExactReturn> exactReturnOf(int gameId, int lines = 9, double percentage = 95);

// The theoretical return to player shown to the player (a fraction, at the
// payout percentage of 95): computed at its first use in a run, then kept.
// The same on any number of lines, as every line reads the same law.
double theoreticalReturnOf(int gameId);

}  // namespace qs

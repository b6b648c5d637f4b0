#pragma once

#include "slots/engine/math/exact/exact_return.h"

#include <optional>

namespace qs {

// A game's exact uncapped return at the payout percentage, from its tables
// alone; none for an id no game has.
std::optional<ExactReturn> exactReturnOf(int gameId, int lines = 9, double percentage = 95);

}  // namespace qs

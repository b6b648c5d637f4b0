#pragma once

#include "slots/engine/math/slot_math.h"

#include <array>

namespace qs {

// The ids of the six slot games, in the account's order.
inline constexpr std::array<int, 6> slotGameIds{1, 18, 13, 14, 17, 69};

// The math of a game by its id, or none for an id no game has.
const SlotMath* findSlotMath(int gameId);

}  // namespace qs

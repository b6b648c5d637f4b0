#pragma once

#include "slots/engine/math/slot_math.h"

namespace qs {

// The engine's state record: the game keeps nothing of its own.
using NautaroProperties = SlotGameProperties;

// Game id 13: scatters only on reels 1, 3 and 5 that pay nothing, stand in
// for the wild in free games and turn up more often there; no wild doubling
// and no free-games multiplier. All of it is table data on the engine.
const SlotTables& nautaroTables();
const SlotMath& nautaroMath();

}  // namespace qs

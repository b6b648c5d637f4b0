#pragma once

#include "slots/engine/math/slot_math.h"

namespace qs {

// The engine's state record: the game keeps nothing of its own.
using RegaluneProperties = SlotGameProperties;

// Game id 69: the engine's rules on tables of the same shape as game 1's,
// with a stake that raises the bank by a fixed 0.95.
const SlotTables& regaluneTables();
const SlotMath& regaluneMath();

}  // namespace qs

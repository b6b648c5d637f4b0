#pragma once

#include "slots/engine/math/slot_math.h"

namespace qs {

// The engine's state record: the game keeps nothing of its own.
using OndaviraProperties = SlotGameProperties;

// Game id 1: the engine's rules exactly, with these tables.
const SlotTables& ondaviraTables();
const SlotMath& ondaviraMath();

}  // namespace qs

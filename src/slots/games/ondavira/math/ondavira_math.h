#pragma once

#include "slots/engine/math/slot_math.h"

namespace qs {

// Game id 1: the engine's rules exactly, with these tables.
const SlotTables& ondaviraTables();
const SlotMath& ondaviraMath();

}  // namespace qs

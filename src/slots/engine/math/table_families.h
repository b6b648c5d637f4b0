#pragma once

#include "slots/engine/math/slot_tables.h"

namespace qs {

// Rules that more than one game plays, as data: each game starts from its
// family's tables, names itself (gameId, gameWord) and sets what it changes.

// Thirteen symbols: a wild (11) that doubles a line it completes and pays
// alone on its own row, a scatter (12) that pays anywhere times the lines
// and thins out with each award, 15 free games at three times.
SlotTables doublingWildTables();

// Ten symbols: a wild (8), and a scatter (9) kept off reels 2 and 4 that
// pays nothing, reads as a wild on the lines of free games and is drawn more
// often there; 10 free games without a multiplier. The symbols' weights,
// their pays and the null-spin divisor are each game's own.
SlotTables reelScatterRules();

}  // namespace qs

/*
 * Describes the game to the engine as data: it starts from the shared reel-scatter rules,
 * overrides what differs, and keeps one table set and one math object, each built on first use.
 */
#include "slots/games/nautaro/math/nautaro_math.h"

#include "slots/engine/math/table_families.h"
#include "slots/games/nautaro/nautaro.h"

namespace qs {

namespace {

SlotTables buildNautaroTables() {
    SlotTables tables = reelScatterRules();
    tables.gameId = Nautaro::id;
    tables.gameWord = Nautaro::word;
    tables.distributionArray = {20, 20, 15, 15, 15, 8, 7, 6, 6, 7};
    tables.bonusSlotAdd = 9;  // drawable in free games only
    // Columns are one to five of a kind: the first row pays 5 for three, 20 for four and 100 for
    // five. The last row is all zeros because the scatters pay nothing.
    tables.payTable = {{
        {0, 0, 5, 20, 100},
        {0, 0, 5, 20, 100},
        {0, 0, 10, 40, 150},
        {0, 0, 10, 40, 150},
        {0, 0, 10, 40, 150},
        {0, 5, 15, 75, 250},
        {0, 5, 25, 100, 500},
        {0, 5, 50, 200, 1000},
        {0, 10, 100, 1000, 5000},
        {0, 0, 0, 0, 0},
    }};
    tables.nullSpinDivisor = 146;
    return tables;
}

}  // namespace

const SlotTables& nautaroTables() {
    static const SlotTables tables = buildNautaroTables();
    return tables;
}

const SlotMath& nautaroMath() {
    static const TypedSlotMath<NautaroProperties> math(nautaroTables());
    return math;
}

}  // namespace qs

/*
 * Takes the doubling-wild family's tables as they are, changing only the game's id and word, and
 * shares one table set and one math object.
 */
#include "slots/games/ondavira/math/ondavira_math.h"

#include "slots/engine/math/table_families.h"
#include "slots/games/ondavira/ondavira.h"

namespace qs {

namespace {

SlotTables buildOndaviraTables() {
    SlotTables tables = doublingWildTables();
    tables.gameId = Ondavira::id;
    tables.gameWord = Ondavira::word;
    return tables;
}

}  // namespace

const SlotTables& ondaviraTables() {
    static const SlotTables tables = buildOndaviraTables();
    return tables;
}

const SlotMath& ondaviraMath() {
    // Calling ondaviraTables() here makes sure the tables are built before the math that receives
    // them.
    static const TypedSlotMath<OndaviraProperties> math(ondaviraTables());
    return math;
}

}  // namespace qs

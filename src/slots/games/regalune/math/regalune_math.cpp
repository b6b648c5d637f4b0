#include "slots/games/regalune/math/regalune_math.h"

#include "slots/engine/math/table_families.h"
#include "slots/games/regalune/regalune.h"

namespace qs {

namespace {

// The same tables as game 1's; the stake raises the bank by a fixed share.
SlotTables buildRegaluneTables() {
    SlotTables tables = doublingWildTables();
    tables.gameId = Regalune::id;
    tables.gameWord = Regalune::word;
    tables.bankRaise = BankRaise::fixed95;
    return tables;
}

}  // namespace

const SlotTables& regaluneTables() {
    static const SlotTables tables = buildRegaluneTables();
    return tables;
}

const SlotMath& regaluneMath() {
    static const TypedSlotMath<RegaluneProperties> math(regaluneTables());
    return math;
}

}  // namespace qs

/*
 * Derives Regalune's tables by copying Ondavira's and replacing the id, the word and the bank
 * raise, then builds the math over them. Both are made once, on first use, and a change to
 * Ondavira's other values carries over.
 */
#include "slots/games/regalune/math/regalune_math.h"

#include "slots/games/ondavira/math/ondavira_math.h"
#include "slots/games/regalune/regalune.h"

namespace qs {

namespace {

SlotTables buildRegaluneTables() {
    SlotTables tables = ondaviraTables();  // every value not named here is Ondavira's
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

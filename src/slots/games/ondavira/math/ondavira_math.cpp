/*
 * Supplies Ondavira's weights, pays and bonus settings as one static record and builds the
 * engine's maths object on it at first use.
 */
#include "slots/games/ondavira/math/ondavira_math.h"

#include "slots/games/ondavira/ondavira.h"

namespace qs {

const SlotTables& ondaviraTables() {
    // Weights and pay rows share the symbol order, with the wild at 11 and the scatter at 12, and
    // the columns run from one to five symbols. Three of symbol 9 pay 25, or 50 when a wild
    // completes them. Two scatters already pay 2, but triggerCount asks for three before free
    // games are awarded.
    static const SlotTables tables{
        .gameId = Ondavira::id,
        .gameWord = std::string(Ondavira::word),
        .symbolCount = 13,
        .wildSlotIndex = 11,
        .bonusSlotIndex = 12,
        .distributionArray = {40, 40, 40, 40, 30, 30, 25, 25, 22, 16, 16, 12, 9},
        .bonusSlotAdd = 10,
        .scatterThinsWithAwards = true,
        .payTable = {{
            {0, 2, 5, 25, 100},
            {0, 0, 5, 25, 100},
            {0, 0, 5, 25, 100},
            {0, 0, 5, 25, 100},
            {0, 0, 10, 50, 125},
            {0, 0, 10, 50, 125},
            {0, 0, 15, 75, 250},
            {0, 0, 15, 75, 250},
            {0, 0, 20, 100, 400},
            {0, 2, 25, 125, 750},
            {0, 2, 25, 125, 750},
            {0, 10, 250, 2500, 9000},  // wilds only
            {0, 2, 5, 20, 500},        // scatter, anywhere, times the lines
        }},
        .wildDoubles = true,
        .unpaidOnLine = symbolBit(12),
        .wildLineRow = 11,
        .anywhereSymbols = symbolBit(12),
        .freeGames = 15,
        .bonusMulti = 3,
        .nullSpinDivisor = 131,
        .triggerSymbol = 12,
        .triggerCount = 3,
    };
    return tables;
}

const SlotMath& ondaviraMath() {
    static const TypedSlotMath<OndaviraProperties> math(ondaviraTables());
    return math;
}

}  // namespace qs

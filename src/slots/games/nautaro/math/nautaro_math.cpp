/*
 * Builds Nautaro's symbol weights, pays and free-games settings once, then puts the engine's typed
 * maths object on top of them. nautaroMath() goes through nautaroTables(), so the tables are
 * complete before the maths takes them, whichever function is called first. Both are
 * function-local statics and last until the program ends.
 */
#include "slots/games/nautaro/math/nautaro_math.h"

#include "slots/games/nautaro/nautaro.h"

namespace qs {

namespace {

// Weights and pay rows are listed in symbol order, so these two numbers must move together with
// the order of distributionArray and payTable.
constexpr int wild = 8;
constexpr int scatter = 9;

}  // namespace

const SlotTables& nautaroTables() {
    static const SlotTables tables{
        .gameId = Nautaro::id,
        .gameWord = std::string(Nautaro::word),
        .symbolCount = 10,
        .wildSlotIndex = wild,
        .bonusSlotIndex = scatter,
        .distributionArray = {20, 20, 15, 15, 15, 8, 7, 6, 6, 7},
        .bonusSlotAdd = 9,  // drawable in free games only
        .reelExcluded = {0, symbolBit(scatter), 0, symbolBit(scatter), 0},
        .payTable = {{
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
        }},
        .unpaidOnLine = symbolBit(scatter),
        .wildLineRow = wild,
        .scatterWildInFreeGames = true,
        .nullScreenCheckedAsFree = true,
        .freeGames = 10,
        .bonusMulti = 1,
        .nullSpinDivisor = 146,
        .triggerSymbol = scatter,
        .triggerCount = 3,
    };
    return tables;
}

const SlotMath& nautaroMath() {
    static const TypedSlotMath<NautaroProperties> math(nautaroTables());
    return math;
}

}  // namespace qs

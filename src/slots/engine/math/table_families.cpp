/*
 * Builds two starting rule tables for games to share. The first brings weights and pays; the
 * second leaves both at zero, so a game must fill them before drawing.
 */
#include "slots/engine/math/table_families.h"

namespace qs {

SlotTables doublingWildTables() {
    constexpr int wild = 11;
    constexpr int scatter = 12;
    // The weights add up to 345, 9 of them scatter; the 10 extra entries make it 19 of 355. Three
    // scatters on 9 lines pay 5 x 9 = 45 bets per line. At percentage 95 the null-spin chance is 1
    // - 95 / 131, about 0.27.
    return {
        .symbolCount = 13,
        .wildSlotIndex = wild,
        .bonusSlotIndex = scatter,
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
        .unpaidOnLine = symbolBit(scatter),
        .wildLineRow = wild,
        .anywhereSymbols = symbolBit(scatter),
        .freeGames = 15,
        .bonusMulti = 3,
        .nullSpinDivisor = 131,
        .triggerSymbol = scatter,
        .triggerCount = 3,
    };
}

SlotTables reelScatterRules() {
    constexpr int wild = 8;
    constexpr int scatter = 9;
    // The scatter is barred from reel indexes 1 and 3, so a trigger count of 3 needs it on all of
    // reels 0, 2 and 4. Null screens are checked as free because scatters then read as wilds and
    // could complete a line.
    return {
        .symbolCount = 10,
        .wildSlotIndex = wild,
        .bonusSlotIndex = scatter,
        .reelExcluded = {0, symbolBit(scatter), 0, symbolBit(scatter), 0},
        .unpaidOnLine = symbolBit(scatter),
        .wildLineRow = wild,
        .scatterWildInFreeGames = true,
        .nullScreenCheckedAsFree = true,
        .freeGames = 10,
        .bonusMulti = 1,
        .triggerSymbol = scatter,
        .triggerCount = 3,
    };
}

}  // namespace qs

#include "slots/games/nautaro/math/nautaro_math.h"

#include "slots/games/nautaro/nautaro.h"

namespace qs {

namespace {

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
        .stopSoundNames = {"NTBonusSlot", "NTBonusSlot", "NTBonusSlotLast"},
        .combsSounds = {"Win0", "Win1", "Win2", "Win3", "Ring0", "Ring1", "Ring2"},
        .combsTimeouts = {579, 743, 1718, 4330, 1136, 2591, 3569},
        .combsTimeoutIndexes = {{
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, -1, -1, -1, -1},
        }},
        .ringIndexes = {4, 5, 6},
        .waitShowBonusTimeout = 4700,
        .waitHideBonusTimeout = 9100,
        .slotClass = "NautaroSlot",
        .gambleClass = "NautaroGamble",
        .infoPagesClass = {"NautaroPayTable", "NautaroInfo"},
        .bonusStartSound = "NTBonusStart",
        .bonusEndSound = "NTBonusEnd",
    };
    return tables;
}

const SlotMath& nautaroMath() {
    static const TypedSlotMath<NautaroProperties> math(nautaroTables());
    return math;
}

}  // namespace qs

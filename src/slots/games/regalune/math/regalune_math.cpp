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
    tables.stopSoundStem = "RGBonusSlot";
    tables.combsSounds = {"Win0", "Win1", "Win2", "Win3", "Ring0", "Ring1", "Ring2"};
    tables.combsTimeouts = {579, 743, 1718, 4330, 1136, 2591, 3569};
    tables.combsTimeoutIndexes = {{
        {-1, 0, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3},
    }};
    tables.ringIndexes = {4, 5, 6};
    tables.waitShowBonusTimeout = 5700;
    tables.waitHideBonusTimeout = 3800;
    tables.slotClass = "RegaluneSlot";
    tables.gambleClass = "RegaluneGamble";
    tables.infoPagesClass = {"RegalunePayTable", "RegaluneInfo"};
    tables.bonusStartSound = "RGBonusStart";
    tables.bonusEndSound = "RGBonusEnd";
    tables.bonusMusicSound = "RGBonusGame";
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

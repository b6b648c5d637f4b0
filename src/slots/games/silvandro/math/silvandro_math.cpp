/*
 * Supplies the game's tables and the state changes behind its growing multiplier. Each free spin
 * adds to freeGamesTotal, an award raises freeGamesMulti and restarts the set, and the round's end
 * clears the total. The math object is shared and const, so its methods write only to the state
 * passed in.
 */
#include "slots/games/silvandro/math/silvandro_math.h"

#include "slots/engine/math/table_families.h"
#include "slots/games/silvandro/silvandro.h"

namespace qs {

namespace {

SlotTables buildSilvandroTables() {
    // Fields not set below keep the values from reelScatterRules(), among them the freeGames count
    // that awardFreeGames hands out.
    SlotTables tables = reelScatterRules();
    tables.gameId = Silvandro::id;
    tables.gameWord = Silvandro::word;
    tables.distributionArray = {20, 20, 18, 18, 15, 8, 7, 5, 5, 7};
    tables.bonusSlotAdd = 7;  // drawable in free games only
    tables.payTable = {{
        {0, 0, 5, 20, 100},
        {0, 0, 5, 20, 100},
        {0, 0, 5, 25, 150},
        {0, 0, 5, 25, 150},
        {0, 0, 10, 40, 200},
        {0, 5, 20, 75, 400},
        {0, 5, 25, 100, 750},
        {0, 5, 50, 200, 2000},
        {0, 10, 100, 1000, 5000},
        {0, 0, 0, 0, 0},
    }};
    tables.nullSpinDivisor = 124;
    return tables;
}

}  // namespace

const SlotTables& silvandroTables() {
    static const SlotTables tables = buildSilvandroTables();
    return tables;
}

SilvandroMath::SilvandroMath() : TypedSlotMath(silvandroTables()) {}

const SilvandroMath& silvandroMath() {
    static const SilvandroMath math;
    return math;
}

int SilvandroMath::freeSpinMultiplier(const SlotGameProperties& state) const {
    return stateOf(state).freeGamesMulti;
}

void SilvandroMath::countFreeSpin(SlotGameProperties& state) const {
    SlotMath::countFreeSpin(state);
    ++stateOf(state).freeGamesTotal;
}

void SilvandroMath::endFreeGames(SlotGameProperties& state) const {
    SlotMath::endFreeGames(state);
    // freeGamesMulti is left as it is; the next round's first award sets it back to 2.
    stateOf(state).freeGamesTotal = 0;
}

// The award spin was paid at the old multiplier; the fresh set of ten replaces
// whatever was left of the current one.
void SilvandroMath::awardFreeGames(SlotGameProperties& state, RandomSource&) const {
    SilvandroProperties& game = stateOf(state);
    // freeGames must be read before it is overwritten below: zero marks a round's first award,
    // which gives 2, and later awards give 3, 4 and so on.
    game.freeGamesMulti = game.freeGames == 0 ? firstFreeGamesMulti : game.freeGamesMulti + 1;
    game.freeGame = 0;
    game.freeGames = tables().freeGames;
}

std::string freeGamesPlayedText(int freeGamesTotal) {
    const bool singular = freeGamesTotal % 10 == 1 && freeGamesTotal > 11;
    return std::to_string(freeGamesTotal) + " free game" + (singular ? "" : "s") + " played";
}

}  // namespace qs

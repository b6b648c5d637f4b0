/*
 * Holds the game's pay and award tables and adds the bonus symbol to the engine's slot rules. The
 * symbol is drawn when a round is first awarded, handed to the pay calculation through the spin
 * context and cleared when the round ends.
 */
#include "slots/games/tombaleth/math/tombaleth_math.h"

#include "slots/games/tombaleth/tombaleth.h"

namespace qs {

const SlotTables& tombalethTables() {
    // A pay row is indexed by count minus one: payTable[8][4] is the 5000 for five of symbol 8.
    static const SlotTables tables{
        .gameId = Tombaleth::id,
        .gameWord = std::string(Tombaleth::word),
        .symbolCount = 10,
        .wildSlotIndex = TombalethMath::book,
        .bonusSlotIndex = TombalethMath::book,
        .distributionArray = {40, 40, 40, 36, 36, 14, 14, 12, 8, 7},
        .payTable = {{
            {0, 0, 5, 25, 100},
            {0, 0, 5, 25, 100},
            {0, 0, 5, 25, 100},
            {0, 0, 5, 40, 150},
            {0, 0, 5, 40, 150},
            {0, 5, 30, 100, 750},
            {0, 5, 30, 100, 750},
            {0, 5, 40, 400, 2000},
            {0, 10, 100, 1000, 5000},
            {0, 0, 2, 20, 200},  // books anywhere, times the lines
        }},
        .wildLineRow = TombalethMath::highestSymbol,
        .anywhereSymbols = symbolBit(TombalethMath::book),
        .freeGames = 10,
        .bonusMulti = 1,
        .nullSpinDivisor = 124,
        .triggerSymbol = TombalethMath::book,
        .triggerCount = 3,
    };
    return tables;
}

TombalethMath::TombalethMath() : TypedSlotMath(tombalethTables()) {}

const TombalethMath& tombalethMath() {
    static const TombalethMath math;
    return math;
}

SpinContext TombalethMath::spinContext(const SlotGameProperties& state) const {
    SpinContext context = SlotMath::spinContext(state);
    context.bonusSymbol = stateOf(state).bonusSymbol;
    return context;
}

// The bonus symbol is chosen after the awarding spin was paid, so that spin
// never counts it; a further award keeps it.
void TombalethMath::awardFreeGames(SlotGameProperties& state, RandomSource& random) const {
    TombalethProperties& game = stateOf(state);
    // Tested before the engine's award runs, while a count of 0 still means that no round is under
    // way.
    if (game.freeGames == 0) {
        game.bonusSymbol = random.randRange(0, highestSymbol);
    }
    SlotMath::awardFreeGames(state, random);
}

void TombalethMath::endFreeGames(SlotGameProperties& state) const {
    SlotMath::endFreeGames(state);
    // -1 stands for no bonus symbol; the page tests for it before showing the book at rest.
    stateOf(state).bonusSymbol = -1;
}

// The symbol indexes the pay table directly, so it must be a real one, not -1. Symbol 8 at bet 2
// gives "5 - 10000", "4 - 2000", "3 - 200" and "2 - 20", each ending in a line break.
std::string getBonusSymbolPaymentsText(int symbol, int betPerLine) {
    std::string text;
    const auto& pays = tombalethTables().payTable[symbol];
    for (int count = 5; count >= 1; --count) {
        if (pays[count - 1] > 0) {
            text += std::to_string(count) + " - " + std::to_string(pays[count - 1] * betPerLine) + "\n";
        }
    }
    return text;
}

}  // namespace qs

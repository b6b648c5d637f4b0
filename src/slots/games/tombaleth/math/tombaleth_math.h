#pragma once

#include "slots/engine/math/slot_math.h"
#include "slots/games/tombaleth/math/tombaleth_properties.h"

#include <string>

namespace qs {

// Game id 18: a book that is wild and scatter at once, and a bonus symbol drawn
// at the first award of a free-games round that pays anywhere in its free games.
class TombalethMath : public TypedSlotMath<TombalethProperties> {
public:
    static constexpr int book = 9;
    static constexpr int highestSymbol = 8;  // the pay row of a line of books only

    TombalethMath();

    SpinContext spinContext(const SlotGameProperties& state) const override;
    void endFreeGames(SlotGameProperties& state) const override;

protected:
    void awardFreeGames(SlotGameProperties& state, RandomSource& random) const override;
};

const SlotTables& tombalethTables();
const TombalethMath& tombalethMath();

// The book's text of a bonus symbol's pays per line, highest count first:
// "5 - 100\n4 - 25\n3 - 5\n" for symbol 0 at bet 1.
std::string getBonusSymbolPaymentsText(int symbol, int betPerLine);

}  // namespace qs

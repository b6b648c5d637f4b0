#pragma once

#include "slots/engine/math/exact/column_law.h"
#include "slots/engine/math/slot_math.h"

#include <array>
#include <vector>

namespace qs {

// The exact law of one spin's screen in a context (base game, free games,
// pirates), taken from the game's own draw: the reels are drawn one after the
// other and independently, each by its ColumnLaw. Beside each column it keeps
// the column as the pay lines read it (the game's stand-ins for the wild put
// in), which the game's substitution makes from that column alone.
class ScreenLaw {
public:
    ScreenLaw(const SlotMath& math, const SpinContext& context);

    const SlotMath& math() const { return game; }
    const SpinContext& context() const { return spin; }
    const ColumnLaw& column(int reel) const { return columns[reel]; }
    // The line-reading rows of each outcome of column(reel), in the same order.
    const std::vector<Column>& readColumns(int reel) const { return read[reel]; }
    double readAt(int reel, int row, int symbol) const { return readMarginal[reel][row][symbol]; }

    // Symbols that pay by their count anywhere on the screen, times the lines.
    SymbolMask anywhereSymbols() const;
    // The chance that exactly k reels (k = 0..5) hold the symbol.
    std::array<double, reelCount + 1> countLaw(int symbol) const;

    // Means in multiples of the bet per line.
    double meanLinePay(int line) const;  // line 1..9
    double meanAnywherePay(int lines) const;
    double meanWin(int lines) const { return meanLinePays(lines) + meanAnywherePay(lines); }
    double meanLinePays(int lines) const;
    double triggerProbability() const;  // enough reels hold the trigger symbol to award

private:
    const SlotMath& game;
    SpinContext spin;
    std::vector<ColumnLaw> columns;
    std::array<std::vector<Column>, reelCount> read;
    std::array<std::array<std::array<double, maxSymbols>, rowCount>, reelCount> readMarginal{};
};

}  // namespace qs

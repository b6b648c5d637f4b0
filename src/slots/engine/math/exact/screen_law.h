#pragma once

#include "slots/engine/math/exact/column_law.h"
#include "slots/engine/math/slot_math.h"

#include <array>
#include <memory>
#include <vector>

namespace qs {

// One reel's column law in a context, with the column as the pay lines read
// it (the game's stand-ins for the wild put in, which a game's substitution
// makes from that reel's column alone) and each symbol's chance per row.
class ReelLaw {
public:
    ReelLaw(const SlotMath& math, const SpinContext& context, int reel);

    const ColumnLaw& column() const { return law; }
    // The line-reading rows of each outcome of column(), in the same order.
    const std::vector<Column>& readColumns() const { return read; }
    double readAt(int row, int symbol) const { return readChance[row][symbol]; }
    double at(int row, int symbol) const { return chance[row][symbol]; }
    double holding(int symbol) const { return chance[0][symbol] + chance[1][symbol] + chance[2][symbol]; }

private:
    ColumnLaw law;
    std::vector<Column> read;
    std::array<std::array<double, maxSymbols>, rowCount> chance{};
    std::array<std::array<double, maxSymbols>, rowCount> readChance{};
};
using ReelLaws = std::array<std::shared_ptr<const ReelLaw>, reelCount>;

// The exact law of one spin's screen in a context (base game, free games,
// the game's marks), taken from the game's own draw: the reels are drawn one after the
// other and independently, each by its ReelLaw.
class ScreenLaw {
public:
    ScreenLaw(const SlotMath& math, const SpinContext& context);
    // With reel laws already made for this context (games whose reels depend
    // on few parts of it can share them between contexts).
    ScreenLaw(const SlotMath& math, const SpinContext& context, ReelLaws reels);

    const SlotMath& math() const { return game; }
    const SpinContext& context() const { return spin; }
    const ReelLaw& reel(int index) const { return *reels[index]; }
    const ColumnLaw& column(int index) const { return reels[index]->column(); }
    const std::vector<Column>& readColumns(int index) const { return reels[index]->readColumns(); }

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
    ReelLaws reels;
};

}  // namespace qs

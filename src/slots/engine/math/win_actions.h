#pragma once

#include "slots/engine/math/slot_math.h"

#include <string>
#include <vector>

namespace qs {

// One active line as the pay lines read it.
struct LineResult {
    int line = 0;  // 1..9
    LineWin win;
    std::vector<int> cells;  // cells of the counted symbols, left to right; empty when it pays nothing
};

// Every active line 1..lines of a screen, paying or not.
std::vector<LineResult> lineResults(const SlotMath& math, const Screen& screen, int lines,
                                    const SpinContext& context);

enum class WinActionType { line, scatter, bonus };

// One win the presentation shows: a paying line, or a symbol paying anywhere
// (the scatter, or the bonus symbol of free games).
struct WinAction {
    WinActionType type = WinActionType::line;
    int line = 0;     // line actions only
    int win = 0;      // credits, multiplier included
    int slot = 0;     // the paying symbol
    int slots = 0;    // symbols counted: along the line, or on the whole screen
    std::vector<int> cells;  // cells to animate
};

// The engine's win list: paying lines in line order, then the anywhere pays.
// Their wins add up to getWin x betPerLine x multiplier.
std::vector<WinAction> winActions(const SlotMath& math, const Screen& screen, int lines, int betPerLine,
                                  int multiplier, const SpinContext& context);

// The multiplier the presentation applies to the state's screen: the free-spin
// multiplier while free games are awarded, except on the spin that has just
// awarded them, which was paid without it (a further award in free games keeps
// it). A game with a multiplier of its own shows that instead.
int presentationMultiplier(const SlotMath& math, const SlotGameProperties& state);

// The cells of a screen that hold a symbol, in cell order.
std::vector<int> cellsHolding(const Screen& screen, int symbol);

}  // namespace qs

#pragma once

#include "slots/engine/math/slot_tables.h"

namespace qs {

// A pay line read from the left one reel at a time, as the engine's line
// evaluation reads it, so that its pay can be followed through the laws of
// the reels: the symbol the prefix resolves to, the wild's doubling and the
// best prefix pay so far. A line is closed once no later reel can change
// its pay: a symbol broke it, or it resolved to a symbol that never pays.
struct LineState {
    int symbol = 0;
    int multiplier = 1;
    int best = 0;  // multiples of the bet per line
    bool open = true;
};

class LineReader {
public:
    explicit LineReader(const SlotTables& tables) : table(tables) {}

    LineState start(int symbol) const { return scored({symbol, 1, 0, true}, 1); }

    // The line read on by the symbol of its count-th reel (count 2..5).
    LineState next(LineState line, int symbol, int count) const {
        const int wild = table.wildSlotIndex;
        if (line.symbol == wild && symbol != wild) {
            line.symbol = symbol;
            line.multiplier = doubled();
        } else if (symbol != wild && symbol != line.symbol) {
            line.open = false;
            return line;
        } else if (symbol == wild && line.symbol != wild) {
            line.multiplier = doubled();
        }
        return scored(line, count);
    }

private:
    int doubled() const { return table.wildDoubles ? 2 : 1; }

    LineState scored(LineState line, int count) const {
        if (((table.unpaidOnLine >> line.symbol) & 1U) != 0) {
            // Only a line still resolving to the wild can turn to another symbol.
            line.open = line.symbol == table.wildSlotIndex && count < reelCount;
            return line;
        }
        const int row = line.symbol == table.wildSlotIndex ? table.wildLineRow : line.symbol;
        const int pay = table.payTable[row][count - 1] * line.multiplier;
        if (pay > line.best) {
            line.best = pay;
        }
        line.open = count < reelCount;
        return line;
    }

    const SlotTables& table;
};

}  // namespace qs

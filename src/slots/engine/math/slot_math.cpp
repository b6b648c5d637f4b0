#include "slots/engine/math/slot_math.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qs {

namespace {

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

bool holds(SymbolMask mask, int symbol) { return (mask >> symbol) & 1U; }

// The cells of a screen that hold symbol, counted without a branch per cell:
// the first twelve in a loop of whole blocks of four, the last three apart.
int cellsHolding(const Screen& screen, int symbol) {
    int count = 0;
    for (int cell = 0; cell < 12; ++cell) {
        count += screen[cell] == symbol ? 1 : 0;
    }
    return count + (screen[12] == symbol ? 1 : 0) + (screen[13] == symbol ? 1 : 0) + (screen[14] == symbol ? 1 : 0);
}

// One symbol of the flat distribution's first count entries, drawn again
// while refused. The source is a template argument so that a screen's thirty
// draws test it once.
template <bool plain>
int drawFrom(const int* symbols, int count, SymbolMask refused, RandomSource& random) {
    for (;;) {
        const int symbol = symbols[random.randBelow(count, plain)];
        if (!holds(refused, symbol)) {
            return symbol;
        }
    }
}

// Draws one reel's rows 0..2 into rows.
template <bool plain>
void drawRows(const int* symbols, const ReelDraw& draw, RandomSource& random, int* rows) {
    const int count = draw.lastIndex + 1;
    for (;;) {
        const int first = drawFrom<plain>(symbols, count, draw.excluded, random);
        const int second = drawFrom<plain>(symbols, count, draw.excluded | symbolBit(first), random);
        const int third = drawFrom<plain>(symbols, count, draw.excluded | symbolBit(first) | symbolBit(second), random);
        // Row 0 takes the pick-th of the three, the last one moves into its
        // place, row 1 takes the next-th of the two left and row 2 the last
        // (its draw over a range of one is still used up). The table holds the
        // order this gives for each pair of picks, which spares the branches.
        static constexpr std::array<std::array<int, rowCount>, 6> orders{{
            {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        const int pick = random.randBelow(3, plain);
        const int next = random.randBelow(2, plain);
        random.skip(plain);
        const std::array<int, rowCount> drawn{first, second, third};
        const auto& order = orders[pick * 2 + next];
        for (int row = 0; row < rowCount; ++row) {
            rows[row] = drawn[order[row]];
        }
        if (draw.guardRow < 0 || !holds(draw.guardedSymbols, rows[draw.guardRow])) {
            return;
        }
    }
}

template <bool plain>
void drawReels(const int* symbols, const ReelDraw* draws, int reels, RandomSource& random, int* cells) {
    for (int reel = 0; reel < reels; ++reel) {
        drawRows<plain>(symbols, draws[reel], random, cells + cellOf(reel, 0));
    }
}

// The line whose reel k shows symbols[cells[k]]: read in place from a screen.
inline LineWin evaluateLine(const SlotTables& table, const int* symbols, const std::array<int, reelCount>& cells) {
    const int wild = table.wildSlotIndex;
    const int doubled = table.wildDoubles ? 2 : 1;
    const SymbolMask unpaid = table.unpaidOnLine;
    const PayTable& pays = table.payTable;
    LineWin best;
    int symbol = symbols[cells[0]];
    int multiplier = 1;
    for (int count = 1; count <= reelCount; ++count) {
        if (count > 1) {
            const int next = symbols[cells[count - 1]];
            if (symbol == wild && next != wild) {
                symbol = next;  // leading wilds take the first other symbol
                multiplier = doubled;
            } else if (next != wild && next != symbol) {
                break;
            } else if (next == wild && symbol != wild) {
                multiplier = doubled;
            }
        }
        if (holds(unpaid, symbol)) {
            continue;
        }
        const int pay = pays[symbol == wild ? table.wildLineRow : symbol][count - 1] * multiplier;
        if (pay >= best.pay) {  // equal pay: the longer prefix is reported
            best = {pay, symbol, count};
        }
    }
    return best;
}

}  // namespace

SlotMath::SlotMath(SlotTables tables) : table(std::move(tables)) {
    for (int symbol = 0; symbol < table.symbolCount; ++symbol) {
        distribution.insert(distribution.end(), table.distributionArray[symbol], symbol);
    }
    distribution.insert(distribution.end(), table.bonusSlotAdd, table.bonusSlotIndex);

    for (int line = 0; line < payLineCount; ++line) {
        for (int reel = 0; reel < reelCount; ++reel) {
            lineCells[line][reel] = cellOf(reel, table.payLines[line][reel]);
        }
    }
    for (int first = 0; first < maxSymbols; ++first) {
        for (int second = 0; second < maxSymbols; ++second) {
            const bool readsOn = first == second || first == table.wildSlotIndex || second == table.wildSlotIndex;
            pairPay[first][second] = readsOn ? -1 : holds(table.unpaidOnLine, first) ? 0 : table.payTable[first][0];
        }
    }
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int later = reel + 1; later < reelCount; ++later) {
            laterTriggerReels[reel] += holds(table.reelExcluded[later], table.triggerSymbol) ? 0 : 1;
        }
    }
}

int SlotMath::bonusSlotWeight() const {
    return table.distributionArray[table.bonusSlotIndex] + table.bonusSlotAdd;
}

// --- Draws -------------------------------------------------------------------

ScreenDraw SlotMath::screenDraw(const SpinContext& context) const {
    int cut = 0;  // entries excluded at the top end of the distribution
    if (context.freeGamesTotal == 0) {
        cut = table.bonusSlotAdd;
    } else if (table.scatterThinsWithAwards) {
        const double awards = static_cast<double>(context.freeGamesTotal) / table.freeGames;
        cut = std::clamp(roundHalfUp(awards - 1.0), 0, bonusSlotWeight() - 1);
    }
    const int lastIndex = static_cast<int>(distribution.size()) - 1 - cut;
    ScreenDraw draw;
    for (int reel = 0; reel < reelCount; ++reel) {
        draw[reel].lastIndex = lastIndex;
        draw[reel].excluded = table.reelExcluded[reel];
    }
    adjustDraw(draw, context);
    return draw;
}

void SlotMath::adjustDraw(ScreenDraw&, const SpinContext&) const {}

int SlotMath::drawSymbol(const ReelDraw& draw, SymbolMask exclusion, RandomSource& random,
                         bool plain) const {
    const SymbolMask refused = exclusion | draw.excluded;
    return plain ? drawFrom<true>(distribution.data(), draw.lastIndex + 1, refused, random)
                 : drawFrom<false>(distribution.data(), draw.lastIndex + 1, refused, random);
}

// Reels one after the other into cells, three rows each: a whole screen or a
// single column. The only caller of drawRows, so that a screen's reels run as
// one loop with the random source's keys in registers.
void SlotMath::drawReels(const ReelDraw* draws, int reels, RandomSource& random, bool plain, int* cells) const {
    if (plain) {
        qs::drawReels<true>(distribution.data(), draws, reels, random, cells);
    } else {
        qs::drawReels<false>(distribution.data(), draws, reels, random, cells);
    }
}

Column SlotMath::drawColumn(const ReelDraw& draw, RandomSource& random, bool plain) const {
    Column column;
    drawReels(&draw, 1, random, plain, column.data());
    return column;
}

int SlotMath::getRandomSlot(SymbolMask exclusion, int reel, const SpinContext& context,
                            RandomSource& random, bool plain) const {
    return drawSymbol(screenDraw(context)[reel], exclusion, random, plain);
}

Column SlotMath::getRandomColumn(int reel, const SpinContext& context, RandomSource& random,
                                 bool plain) const {
    return drawColumn(screenDraw(context)[reel], random, plain);
}

Screen SlotMath::drawScreen(const ScreenDraw& draw, RandomSource& random, bool plain) const {
    Screen screen;
    drawReels(draw.data(), reelCount, random, plain, screen.data());
    return screen;
}

Screen SlotMath::getRandomSlots(const SpinContext& context, RandomSource& random, bool plain) const {
    return drawScreen(screenDraw(context), random, plain);
}

Screen SlotMath::getRandomNullSlots(const SpinContext& context, RandomSource& random) const {
    SpinContext drawContext = context;
    drawContext.freeGamesTotal = 0;  // base-game weights
    SpinContext check = context;
    if (table.nullScreenCheckedAsFree) {
        check.freeGamesTotal = std::max(check.freeGamesTotal, 1);
    }
    const ScreenDraw draw = screenDraw(drawContext);
    for (;;) {
        const Screen screen = drawScreen(draw, random, true);
        if (isNullScreen(screen, check, random)) {
            return screen;
        }
    }
}

bool SlotMath::isNullScreen(const Screen& screen, const SpinContext& check, RandomSource& random) const {
    if (getWin(screen, payLineCount, check) != 0 || awards(screen)) {
        return false;
    }
    return extraWins(screen, check, random, true, nullptr) == 0;
}

// --- Evaluation --------------------------------------------------------------

LineWin SlotMath::getLineWin(const Line& line) const {
    static constexpr std::array<int, reelCount> inOrder{0, 1, 2, 3, 4};
    return evaluateLine(table, line.data(), inOrder);
}

bool SlotMath::substituteWilds(const Screen& screen, const SpinContext& context, Screen& out) const {
    if (!table.scatterWildInFreeGames || !context.isFree()) {
        return false;
    }
    out = screen;
    std::replace(out.begin(), out.end(), table.bonusSlotIndex, table.wildSlotIndex);
    return true;
}

Screen SlotMath::lineScreen(const Screen& screen, const SpinContext& context) const {
    Screen out;
    return substituteWilds(screen, context, out) ? out : screen;
}

int SlotMath::anywherePay(const Screen& screen, int lines, const SpinContext& context) const {
    SymbolMask paying = table.anywhereSymbols;
    if (context.bonusSymbol >= 0) {
        paying |= symbolBit(context.bonusSymbol);
    }
    int pay = 0;
    for (; paying != 0; paying &= paying - 1) {
        const int symbol = std::countr_zero(paying);
        const int count = cellsHolding(screen, symbol);
        if (count > 0) {
            pay += table.payTable[symbol][count - 1] * lines;
        }
    }
    return pay;
}

int SlotMath::getWin(const Screen& screen, int lines, const SpinContext& context) const {
    int total = anywherePay(screen, lines, context);
    Screen substituted;
    const Screen& read = substituteWilds(screen, context, substituted) ? substituted : screen;
    for (int line = 1; line <= lines; ++line) {
        // Most lines end at the second reel: their pay comes from the first two cells.
        const auto& cells = lineCells[line - 1];
        const int pay = pairPay[read[cells[0]]][read[cells[1]]];
        total += pay >= 0 ? pay : evaluateLine(table, read.data(), cells).pay;
    }
    return total;
}

unsigned SlotMath::triggerReelSet(const Screen& screen) const {
    unsigned reels = 0;
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int row = 0; row < rowCount; ++row) {
            if (screen[cellOf(reel, row)] == table.triggerSymbol) {
                reels |= 1U << reel;
                break;
            }
        }
    }
    return reels;
}

std::array<int, reelCount> SlotMath::triggerStopsOf(unsigned triggerReels) const {
    std::array<int, reelCount> stops{};
    int before = 0;  // reels with the trigger symbol left of this one
    for (; triggerReels != 0; triggerReels &= triggerReels - 1) {
        const int reel = std::countr_zero(triggerReels);
        // It sounds only while the award can still be reached.
        if (before + 1 + laterTriggerReels[reel] >= table.triggerCount) {
            stops[reel] = before + 1;
        }
        ++before;
    }
    return stops;
}

int SlotMath::extraWins(const Screen&, const SpinContext&, RandomSource&, bool, ExtraWinList* out) const {
    if (out != nullptr) {
        out->clear();
    }
    return 0;
}

}  // namespace qs

#include "slots/engine/math/slot_math.h"

#include <algorithm>
#include <cmath>

namespace qs {

namespace {

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

bool holds(SymbolMask mask, int symbol) { return (mask >> symbol) & 1U; }

// randRange(0, last): the product is never negative, so truncation is the floor
// and the draw takes exactly the value the shared randRange would. The source
// is a template argument so that a screen's thirty draws test it once.
template <bool plain>
int drawIndex(RandomSource& random, int last) {
    return static_cast<int>(random.rand(plain) * (last + 1));
}

// One symbol of the flat distribution's entries 0..last, drawn again while refused.
template <bool plain>
int drawFrom(const int* symbols, int last, SymbolMask refused, RandomSource& random) {
    for (;;) {
        const int symbol = symbols[drawIndex<plain>(random, last)];
        if (!holds(refused, symbol)) {
            return symbol;
        }
    }
}

template <bool plain>
Column columnOf(const int* symbols, const ReelDraw& draw, RandomSource& random) {
    for (;;) {
        const int first = drawFrom<plain>(symbols, draw.lastIndex, draw.excluded, random);
        const int second = drawFrom<plain>(symbols, draw.lastIndex, draw.excluded | symbolBit(first), random);
        const int third =
            drawFrom<plain>(symbols, draw.lastIndex, draw.excluded | symbolBit(first) | symbolBit(second), random);
        // Row 0 takes the pick-th of the three, the last one moves into its
        // place, row 1 takes the next-th of the two left and row 2 the last
        // (its draw over a range of one is still made). The table holds the
        // order this gives for each pair of picks, which spares the branches.
        static constexpr std::array<std::array<int, rowCount>, 6> orders{{
            {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        const int pick = drawIndex<plain>(random, 2);
        const int next = drawIndex<plain>(random, 1);
        static_cast<void>(drawIndex<plain>(random, 0));
        const std::array<int, rowCount> drawn{first, second, third};
        const auto& order = orders[pick * 2 + next];
        const Column column{drawn[order[0]], drawn[order[1]], drawn[order[2]]};
        if (draw.guardRow < 0 || !holds(draw.guardedSymbols, column[draw.guardRow])) {
            return column;
        }
    }
}

template <bool plain>
Screen screenOf(const int* symbols, const ScreenDraw& draw, RandomSource& random) {
    Screen screen;
    for (int reel = 0; reel < reelCount; ++reel) {
        const Column column = columnOf<plain>(symbols, draw[reel], random);
        for (int row = 0; row < rowCount; ++row) {
            screen[cellOf(reel, row)] = column[row];
        }
    }
    return screen;
}

inline LineWin evaluateLine(const SlotTables& table, const Line& line) {
    const int wild = table.wildSlotIndex;
    const int doubled = table.wildDoubles ? 2 : 1;
    const SymbolMask unpaid = table.unpaidOnLine;
    const PayTable& pays = table.payTable;
    LineWin best;
    int symbol = line[0];
    int multiplier = 1;
    for (int count = 1; count <= reelCount; ++count) {
        if (count > 1) {
            const int next = line[count - 1];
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

    for (int k = 0; k < reelCount; ++k) {
        if (table.stopSoundNames.empty()) {
            stopNames[k] = table.stopSoundStem + std::to_string(k + 1);
        } else {
            stopNames[k] = table.stopSoundNames[std::min<std::size_t>(k, table.stopSoundNames.size() - 1)];
        }
    }
    for (int line = 0; line < payLineCount; ++line) {
        for (int reel = 0; reel < reelCount; ++reel) {
            lineCells[line][reel] = cellOf(reel, table.payLines[line][reel]);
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

ReelDraw SlotMath::reelDraw(int reel, const SpinContext& context) const {
    int cut = 0;  // entries excluded at the top end of the distribution
    if (context.freeGamesTotal == 0) {
        cut = table.bonusSlotAdd;
    } else if (table.scatterThinsWithAwards) {
        const double awards = static_cast<double>(context.freeGamesTotal) / table.freeGames;
        cut = std::clamp(roundHalfUp(awards - 1.0), 0, bonusSlotWeight() - 1);
    }
    ReelDraw draw;
    draw.lastIndex = static_cast<int>(distribution.size()) - 1 - cut;
    draw.excluded = table.reelExcluded[reel];
    return draw;
}

ScreenDraw SlotMath::screenDraw(const SpinContext& context) const {
    ScreenDraw draw;
    for (int reel = 0; reel < reelCount; ++reel) {
        draw[reel] = reelDraw(reel, context);
    }
    return draw;
}

int SlotMath::drawSymbol(const ReelDraw& draw, SymbolMask exclusion, RandomSource& random,
                         bool plain) const {
    const SymbolMask refused = exclusion | draw.excluded;
    return plain ? drawFrom<true>(distribution.data(), draw.lastIndex, refused, random)
                 : drawFrom<false>(distribution.data(), draw.lastIndex, refused, random);
}

Column SlotMath::drawColumn(const ReelDraw& draw, RandomSource& random, bool plain) const {
    return plain ? columnOf<true>(distribution.data(), draw, random)
                 : columnOf<false>(distribution.data(), draw, random);
}

int SlotMath::getRandomSlot(SymbolMask exclusion, int reel, const SpinContext& context,
                            RandomSource& random, bool plain) const {
    return drawSymbol(reelDraw(reel, context), exclusion, random, plain);
}

Column SlotMath::getRandomColumn(int reel, const SpinContext& context, RandomSource& random,
                                 bool plain) const {
    return drawColumn(reelDraw(reel, context), random, plain);
}

Screen SlotMath::drawScreen(const ScreenDraw& draw, RandomSource& random, bool plain) const {
    return plain ? screenOf<true>(distribution.data(), draw, random)
                 : screenOf<false>(distribution.data(), draw, random);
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
    return openChests(screen, check, random, true, nullptr) == 0;
}

// --- Evaluation --------------------------------------------------------------

LineWin SlotMath::getLineWin(const Line& line) const { return evaluateLine(table, line); }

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
    for (int symbol = 0; paying != 0; ++symbol, paying >>= 1) {
        if ((paying & 1U) == 0) {
            continue;
        }
        const int count = static_cast<int>(std::count(screen.begin(), screen.end(), symbol));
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
    const int wild = table.wildSlotIndex;
    for (int line = 1; line <= lines; ++line) {
        // Most lines end at the second reel: look at two cells before reading five.
        const auto& cells = lineCells[line - 1];
        const int first = read[cells[0]];
        const int second = read[cells[1]];
        if (first != second && first != wild && second != wild) {
            total += holds(table.unpaidOnLine, first) ? 0 : table.payTable[first][0];
            continue;
        }
        total += evaluateLine(table, lineOf(read, line)).pay;
    }
    return total;
}

int SlotMath::triggerReels(const Screen& screen) const {
    int reels = 0;
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int row = 0; row < rowCount; ++row) {
            if (screen[cellOf(reel, row)] == table.triggerSymbol) {
                ++reels;
                break;
            }
        }
    }
    return reels;
}

std::array<std::string_view, reelCount> SlotMath::stopSounds(const Screen& screen) const {
    std::array<std::string_view, reelCount> sounds{};
    int before = 0;  // reels with the trigger symbol left of this one
    for (int reel = 0; reel < reelCount; ++reel) {
        const int* column = &screen[cellOf(reel, 0)];
        if (std::find(column, column + rowCount, table.triggerSymbol) == column + rowCount) {
            continue;
        }
        // It sounds only while the award can still be reached.
        if (before + 1 + laterTriggerReels[reel] >= table.triggerCount) {
            sounds[reel] = stopNames[before];
        }
        ++before;
    }
    return sounds;
}

int SlotMath::openChests(const Screen&, const SpinContext&, RandomSource&, bool, ChestList* out) const {
    if (out != nullptr) {
        out->clear();
    }
    return 0;
}

}  // namespace qs

/*
 * Computes exact chances and mean pays of one spin by summing over column outcomes instead of
 * sampling screens. Each reel is first reduced to the chance of each symbol per row, once as drawn
 * and once as the pay lines read it after substitution. Line means use the read chances, while
 * anywhere pays and the trigger use the drawn ones. Since the reels are independent, chances of
 * different reels are multiplied.
 */
#include "slots/engine/math/exact/screen_law.h"

#include "slots/engine/math/exact/line_reader.h"

#include <bit>
#include <map>
#include <tuple>

namespace qs {

ReelLaw::ReelLaw(const SlotMath& math, const SpinContext& context, int reel)
    : law(math.slotsDistribution(), math.screenDraw(context)[reel]) {
    for (const ColumnOutcome& outcome : law.outcomes()) {
        // Every reel of the probe holds this column; the stand-ins of a reel
        // depend on that reel alone, so this reel comes out as the lines read it.
        Screen probe;
        for (int other = 0; other < reelCount; ++other) {
            for (int row = 0; row < rowCount; ++row) {
                probe[cellOf(other, row)] = outcome.rows[row];
            }
        }
        const Screen lineScreen = math.lineScreen(probe, context);
        Column rows;
        for (int row = 0; row < rowCount; ++row) {
            rows[row] = lineScreen[cellOf(reel, row)];
            // The two tables must stay apart: a scatter that the lines read as a wild still counts
            // as a scatter for anywhere pays and the trigger.
            chance[row][outcome.rows[row]] += outcome.probability;
            readChance[row][rows[row]] += outcome.probability;
        }
        read.push_back(rows);
    }
}

namespace {

ReelLaws reelLawsOf(const SlotMath& math, const SpinContext& context) {
    ReelLaws reels;
    for (int reel = 0; reel < reelCount; ++reel) {
        reels[reel] = std::make_shared<const ReelLaw>(math, context, reel);
    }
    return reels;
}

}  // namespace

ScreenLaw::ScreenLaw(const SlotMath& math, const SpinContext& context)
    : ScreenLaw(math, context, reelLawsOf(math, context)) {}

// The math is held by reference and must outlive this object; the context is copied.
ScreenLaw::ScreenLaw(const SlotMath& math, const SpinContext& context, ReelLaws reels)
    : game(math), spin(context), reels(std::move(reels)) {}

SymbolMask ScreenLaw::anywhereSymbols() const {
    SymbolMask symbols = game.tables().anywhereSymbols;
    // A negative bonus symbol means the context has none, and shifting by it would be invalid. One
    // already in the mask is still counted once.
    if (spin.bonusSymbol >= 0) {
        symbols |= symbolBit(spin.bonusSymbol);
    }
    return symbols;
}

std::array<double, reelCount + 1> ScreenLaw::countLaw(int symbol) const {
    std::array<double, reelCount + 1> law{1.0};
    for (int reel = 0; reel < reelCount; ++reel) {
        // Summing the rows gives a true probability because a column never holds the same symbol
        // twice.
        const double holds = reels[reel]->holding(symbol);
        // Counts run downwards so that law[count - 1] still holds the value from before this reel.
        // With a chance of 0.2 on two reels, {0.8, 0.2} becomes {0.64, 0.32, 0.04}.
        for (int count = reel + 1; count >= 0; --count) {
            law[count] = law[count] * (1 - holds) + (count > 0 ? law[count - 1] * holds : 0.0);
        }
    }
    return law;
}

double ScreenLaw::meanLinePay(int line) const {
    const LineReader reader(game.tables());
    const auto& rows = game.tables().payLines[line - 1];
    // Open lines by (symbol, multiplier, best); closed ones only add their pay.
    std::map<std::tuple<int, int, int>, double> open;
    double mean = 0;
    const auto keep = [&](const LineState& state, double probability) {
        if (state.open) {
            open[{state.symbol, state.multiplier, state.best}] += probability;
        } else {
            mean += probability * state.best;
        }
    };
    for (int symbol = 0; symbol < maxSymbols; ++symbol) {
        if (reels[0]->readAt(rows[0], symbol) > 0) {
            keep(reader.start(symbol), reels[0]->readAt(rows[0], symbol));
        }
    }
    for (int reel = 1; reel < reelCount; ++reel) {
        std::map<std::tuple<int, int, int>, double> reading;
        // The swap leaves open empty, so keep refills it with nothing but the states reached after
        // this reel.
        reading.swap(open);
        for (const auto& [key, probability] : reading) {
            const LineState state{std::get<0>(key), std::get<1>(key), std::get<2>(key), true};
            for (int symbol = 0; symbol < maxSymbols; ++symbol) {
                const double chance = reels[reel]->readAt(rows[reel], symbol);
                if (chance > 0) {
                    // Different symbol paths that reach the same state add up in one entry, which
                    // keeps the work far below one pass per symbol sequence. The last argument is
                    // the number of reels read so far.
                    keep(reader.next(state, symbol, reel + 1), probability * chance);
                }
            }
        }
    }
    return mean;
}

double ScreenLaw::meanLinePays(int lines) const {
    double sum = 0;
    for (int line = 1; line <= lines; ++line) {
        // Lines share cells and are not independent, but means add up regardless.
        sum += meanLinePay(line);
    }
    return sum;
}

double ScreenLaw::meanAnywherePay(int lines) const {
    double mean = 0;
    for (SymbolMask symbols = anywhereSymbols(); symbols != 0; symbols &= symbols - 1) {
        const int symbol = std::countr_zero(symbols);
        const auto law = countLaw(symbol);
        for (int count = 1; count <= reelCount; ++count) {
            // The table pays per line bet, so the pay is scaled by the lines: a 0.1 chance of a
            // pay of 5 on 9 lines adds 4.5.
            mean += law[count] * game.tables().payTable[symbol][count - 1] * lines;
        }
    }
    return mean;
}

double ScreenLaw::triggerProbability() const {
    const auto law = countLaw(game.tables().triggerSymbol);
    double probability = 0;
    for (int count = game.tables().triggerCount; count <= reelCount; ++count) {
        probability += law[count];
    }
    return probability;
}

}  // namespace qs

/*
 * Writes a PAR sheet for one game from three sources: an uncapped simulation at a bet of 1, the
 * exact return computed from the tables, and the in-play returns under the payout control. runPar
 * gathers them in that order and hands them to ParBuilder, which turns them into a document of
 * sections, each made of paragraphs and tables. The document is then written as HTML or Markdown,
 * so nothing in the builder depends on the output format. Simulated money is in credits until it
 * is divided by the stake, and simulated intervals come from per-batch sums or, for play under the
 * control, from the spread between sessions.
 */
#include "par.h"

#include "exact.h"
#include "in_play.h"
#include "par_document.h"
#include "simulate.h"

#include "slots/games/registry/math/game_returns.h"
#include "slots/games/registry/math/slot_games.h"

#include <cmath>
#include <numeric>
#include <optional>
#include <cstdio>
#include <ostream>

namespace qs::slotsim {

namespace {

// A figure's value and how it was found: "exact", or "simulated" with its
// interval and the number of spins.
struct Figure {
    // Finished text with its unit, ready for a table cell.
    std::string value;
    std::string kind;
};

// The pattern must take exactly one double. Text beyond 63 characters would be cut by snprintf,
// not written past the buffer.
std::string printed(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string percent(double fraction, int decimals = 4) {
    return printed(("%." + std::to_string(decimals) + "f %%").c_str(), fraction * 100.0);
}

// Testing for a chance above 0 keeps the division from being by zero; 0.008 gives "1 in 125.0".
std::string oneIn(double chance) { return chance > 0 ? "1 in " + printed("%.1f", 1.0 / chance) : "never"; }

// A count with its thousands marked: 10,000,000.
std::string spinsText(long long spins) {
    const std::string digits = std::to_string(spins);
    std::string text;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A comma goes before a digit when the digits still to come, itself included, are a
        // multiple of three. For the eight digits of 10000000 that is at index 2 (six left) and
        // index 5 (three left). The index test stops 100000 from starting with a comma.
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            text += ',';
        }
        text += digits[index];
    }
    return text;
}

// Formats results that are already computed; apart from the exact spread, the symbol weights and
// the extra-win draws, which it fetches itself, its figures come from the constructor's arguments.
// It keeps references to those arguments, so they must outlive it.
class ParBuilder {
public:
    // Dereferences the game lookup untested, so options.game must be a known id, as the --game
    // setter ensures. The stake equals the number of lines only because the bet is 1 per line:
    // nine lines cost 9 credits a spin.
    ParBuilder(const Options& options, const ExactReturn& exact, const SimulationStats& stats,
               const std::vector<InPlayReturn>& inPlay)
        : options(options), math(*findSlotMath(options.game)), table(math.tables()), exact(exact), stats(stats),
          inPlay(inPlay), stake(options.lines) {}

    ParDocument build() const {
        ParDocument document;
        document.title = table.gameWord + " (game " + std::to_string(table.gameId) + "): PAR sheet";
        // The sections appear in the document in this order; the in-play section comes last
        // because its text refers to "every figure above".
        document.sections = {introduction(), symbols(), returns(), distribution(), volatility(), largest(),
                              inPlaySection()};
        return document;
    }

private:
    // Words the "found" column for a simulated figure. scale turns the estimate's unit into the
    // printed one: 1 for a value that is already a fraction, 1 / stake for credits shown as
    // multiples of the total bet.
    std::string simulatedKind(const Estimate& estimate, double scale, bool asPercent) const {
        const auto shown = [&](double value) {
            return asPercent ? percent(value * scale, 3) : printed("%.3f", value * scale);
        };
        return "simulated, 95 % interval " + shown(estimate.low) + " to " + shown(estimate.high) + ", " +
               spinsText(stats.spins) + " spins";
    }

    // Divides a quantity summed per batch by the batch's spins. Going through ratioEstimate,
    // rather than dividing two totals, is what gives the figure an interval.
    Estimate perSpin(const BatchSum& part) const {
        return ratioEstimate(stats.batches, part, [](const Batch& batch) { return static_cast<double>(batch.spins); });
    }

    ParSection introduction() const {
        ParSection section{"How the figures were found", {}};
        // The bet of 1 and the absence of a bank are stated here as fixed text but set in runPar;
        // the two must change together.
        section.blocks.push_back(paragraph("Played on " + std::to_string(options.lines) +
             " lines at a bet of 1 per line, payout percentage 95, with no bank to cap the wins: the return the "
             "tables give. Money is in multiples of the total bet (lines x bet per line)."));
        section.blocks.push_back(paragraph("Exact figures come from the tables alone: every way each reel's column can land, as the game draws it, "
             "with its chance; the free-games round as a chain over what it carries from spin to spin, solved to a "
             "relative 1e-13. Simulated figures come from " +
             spinsText(stats.spins) + " base spins, every free-games round played through; their 95 % intervals "
             "come from the spread between " +
             std::to_string(stats.batches.size()) + " batches of consecutive spins."));
        // Prints the command that repeats the simulation. A seed drawn from the system's entropy
        // is already in options and so appears here too, and the thread count belongs to it
        // because each thread's random stream is keyed by it.
        section.blocks.push_back(paragraph("Written by slotsim par --game " + std::to_string(table.gameId) +
                                           " --lines " + std::to_string(options.lines) + " --spins " +
                                           std::to_string(stats.spins) + " --seed " + std::to_string(options.seed) +
                                           " --threads " + std::to_string(options.threads) + "."));
        return section;
    }

    // The roles do not exclude each other: a symbol that passes several tests gets all their
    // words, joined by commas.
    std::string roleOf(int symbol) const {
        std::string role;
        const auto add = [&role](const std::string& word) { role += (role.empty() ? "" : ", ") + word; };
        if (symbol == table.wildSlotIndex) {
            add("wild");
        }
        // anywhereSymbols, like unpaidOnLine below, is a set held in bits: symbol n belongs to it
        // when bit n is set, so symbol 3 is tested by shifting right three places.
        if (((table.anywhereSymbols >> symbol) & 1U) != 0) {
            add("pays anywhere");
        }
        if (symbol == table.triggerSymbol) {
            add("awards on " + std::to_string(table.triggerCount) + " reels");
        }
        if (((table.unpaidOnLine >> symbol) & 1U) != 0) {
            add("no line pay");
        }
        return role.empty() ? "line" : role;
    }

    // A symbol's entries per reel under a draw: one figure when all reels agree.
    std::string weightsOf(int symbol, const ScreenDraw& draw) const {
        // A weight is the number of entries in the reel's part of the distribution that hold the
        // symbol.
        std::array<int, reelCount> weights{};
        for (int reel = 0; reel < reelCount; ++reel) {
            // lastIndex is itself part of the draw, hence the <=: a lastIndex of 20 means 21
            // entries. Reels may have different ends, which is one way their weights come to
            // differ.
            for (int index = 0; index <= draw[reel].lastIndex; ++index) {
                // A symbol excluded on a reel counts 0 there, however many entries it has.
                const bool refused = ((draw[reel].excluded >> symbol) & 1U) != 0;
                weights[reel] += !refused && math.slotsDistribution()[index] == symbol ? 1 : 0;
            }
        }
        std::string text = std::to_string(weights[0]);
        // When every reel matches the first, a single figure stands for all; otherwise each is
        // listed, as in "4 / 4 / 3 / 3 / 3".
        if (std::count(weights.begin(), weights.end(), weights[0]) != reelCount) {
            for (int reel = 1; reel < reelCount; ++reel) {
                text += " / " + std::to_string(weights[reel]);
            }
        }
        return text;
    }

    ParSection symbols() const {
        auto state = math.newProperties();
        // A fresh state with free games left gives the context of a round's first free spins,
        // before any further award can change the weights. The base draw uses a default context
        // instead.
        state->freeGames = table.freeGames;
        const ScreenDraw base = math.screenDraw(SpinContext{});
        const ScreenDraw free = math.screenDraw(math.spinContext(*state));
        ParTable symbolsTable{
            {"symbol", "role", "weight", "weight in free games", "pay 1", "pay 2", "pay 3", "pay 4", "pay 5"}, {}, "rlrrrrrrr"};
        for (int symbol = 0; symbol < table.symbolCount; ++symbol) {
            std::vector<std::string> row{std::to_string(symbol), roleOf(symbol), weightsOf(symbol, base),
                                         weightsOf(symbol, free)};
            // The pays follow as columns "pay 1" to "pay 5", so a row lines up with the header
            // only while the pay table has five entries per symbol. The alignment string above
            // likewise needs one letter per column.
            for (const int pay : table.payTable[symbol]) {
                row.push_back(std::to_string(pay));
            }
            symbolsTable.rows.push_back(row);
        }
        ParSection section{"Symbols, weights and pays", {}};
        const int multiplier = math.freeSpinMultiplier(*math.newProperties());
        section.blocks.push_back(paragraph(
            "Each reel shows three different symbols, drawn by these weights (reels 1 to 5 where they differ) and "
            "put in random order. Line pays are multiples of the bet per line, pays anywhere multiples of the total "
            "bet. " +
            std::to_string(table.freeGames) + " free games per award; a round's first free spins pay x" +
            std::to_string(multiplier) + "; a base spin is forced to pay nothing with the chance 1 - 95 / " +
            std::to_string(table.nullSpinDivisor) + "."));
        section.blocks.push_back(tableBlock(symbolsTable));
        // Only a game with an extra-win draw gets the rule and its table; for the others the
        // optional is empty and the section goes on without them.
        if (const std::optional<ExtraWinDraw> extras = extraWinDrawOf(table.gameId)) {
            section.blocks.push_back(paragraph(extras->rule));
            section.blocks.push_back(extraWinMultipliers(*extras));
        }
        if (table.scatterThinsWithAwards) {
            section.blocks.push_back(paragraph(
                "The free-games weights are those of a round's first award; each further award of the round takes "
                "one entry of symbol " +
                std::to_string(table.bonusSlotIndex) + " away again, down to a weight of 1."));
        }
        return section;
    }

    // Each extra win draws its multiplier of the total bet by these weights.
    static ParBlock extraWinMultipliers(const ExtraWinDraw& draw) {
        ParTable extras{{draw.name + " multiplier (x total bet)", "weight", "chance"}, {}, "rrr"};
        const auto& weights = draw.weights;
        // Starting the sum at 0.0 makes the total a double, so the division below keeps its
        // fraction: weights of 1 and 3 give 25.00 % and 75.00 %, where whole-number division would
        // give 0 for both.
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t index = 0; index < weights.size(); ++index) {
            // multipliers and weights are read in step: entry n of one belongs to entry n of the
            // other.
            extras.rows.push_back({std::to_string(draw.multipliers[index]), std::to_string(weights[index]),
                                   percent(weights[index] / total, 2)});
        }
        return tableBlock(extras);
    }

    // Sets exact figures beside simulated ones, so that the two methods can be compared row by
    // row. Exact money is already in total bets; simulated money is in credits and still has to be
    // divided.
    ParSection returns() const {
        const Estimate rtp = returnEstimate(stats, stake);
        // Band 0 counts the spins that won nothing, so the rest are hits: a batch of 1,000 spins
        // with 700 in band 0 adds 300 hits.
        const Estimate hits = perSpin([](const Batch& batch) {
            return static_cast<double>(batch.spins - batch.bandSpins[0]);
        });
        ParTable figures{{"figure", "value", "found"}, {}, "lrl"};
        const auto add = [&figures](const std::string& name, const Figure& figure) {
            figures.rows.push_back({name, figure.value, figure.kind});
        };
        add("return to player", {percent(exact.rtp), "exact"});
        add("return to player", {percent(rtp.value, 3), simulatedKind(rtp, 1, true)});
        add("of which base game, line pays", {percent(exact.baseLineRtp), "exact"});
        add("of which base game, pays anywhere", {percent(exact.baseAnywhereRtp), "exact"});
        add("of which free games", {percent(exact.freeRtp), "exact"});
        add("hit frequency (a base spin wins, its free games included)", {percent(exact.hitFrequency), "exact"});
        add("hit frequency", {percent(hits.value, 3), simulatedKind(hits, 1, true)});
        add("forced null spins", {percent(exact.nullRate), "exact"});
        add("free games awarded", {oneIn(exact.freeTriggerRate) + " base spins", "exact"});
        const Estimate awards = perSpin([](const Batch& batch) { return static_cast<double>(batch.awards); });
        // Divides by awards, not by spins, so this is the mean of a round in credits and perSpin
        // cannot be used.
        const Estimate round = ratioEstimate(
            stats.batches, [](const Batch& batch) { return batch.freeWon; },
            [](const Batch& batch) { return static_cast<double>(batch.awards); });
        // Turning a chance into "1 in" reverses its order, so the upper bound is printed first: an
        // interval of 0.004 to 0.005 reads "1 in 200.0 to 1 in 250.0".
        add("free games awarded",
            {oneIn(awards.value) + " base spins", "simulated, 95 % interval 1 in " + printed("%.1f", 1 / awards.high) +
                                                      " to 1 in " + printed("%.1f", 1 / awards.low) + ", " +
                                                      spinsText(stats.freeRounds) + " rounds in " +
                                                      spinsText(stats.spins) + " spins"});
        add("mean free-games round", {printed("%.3f", exact.freeRoundMeanWin) + " x total bet", "exact"});
        // The value is divided here, but the interval is divided inside simulatedKind through its
        // scale; both need the same factor to stay in one unit.
        add("mean free-games round",
            {printed("%.3f", round.value / stake) + " x total bet", simulatedKind(round, 1.0 / stake, false)});
        add("mean free spins in a round", {printed("%.3f", exact.freeRoundMeanSpins), "exact"});
        ParSection section{"Return", {}};
        section.blocks.push_back(tableBlock(figures));
        return section;
    }

    ParSection distribution() const {
        ParTable bands{{"win per base spin", "chance", "1 in", "share of the return", "found"}, {}, "lrrrl"};
        for (int band = 0; band < winBandCount; ++band) {
            const Estimate chance = perSpin([band](const Batch& batch) {
                return static_cast<double>(batch.bandSpins[band]);
            });
            // The divisor is all the money won, not the money staked, so this is the band's part
            // of the return and not its own return.
            const Estimate share = ratioEstimate(
                stats.batches, [band](const Batch& batch) { return batch.bandWon[band]; },
                [](const Batch& batch) { return batch.won; });
            // winBandTops[band] is a band's upper edge, and the top of the band before is its
            // lower one. The first band has no lower edge to name and the last no upper one, so
            // both are caught before an index could leave the table.
            std::string name = band == 0 ? "nothing"
                               : band == winBandCount - 1
                                   ? "above " + std::to_string(winBandTops[band - 1])
                                   : "above " + std::to_string(winBandTops[band - 1]) + ", up to " +
                                         std::to_string(winBandTops[band]);
            // The chance of winning nothing is known exactly as 1 minus the hit frequency, so the
            // estimates above go unused for this row. A hit frequency of 0.2 gives 80.0000 % and 1
            // in 1.25, and the share of the return is 0 by definition.
            if (band == 0) {
                const double none = 1 - exact.hitFrequency;
                bands.rows.push_back({name, percent(none), printed("%.2f", 1 / none), "0.00 %", "exact"});
                continue;
            }
            // A high band may never have been hit in the run; a dash then replaces a division by
            // zero.
            bands.rows.push_back({name, percent(chance.value, 4),
                                  chance.value > 0 ? printed("%.1f", 1 / chance.value) : "-",
                                  percent(share.value, 2),
                                  "simulated; chance " + percent(chance.low, 4) + " to " + percent(chance.high, 4) +
                                      ", share " + percent(share.low, 2) + " to " + percent(share.high, 2)});
        }
        ParSection section{"Win distribution", {}};
        section.blocks.push_back(paragraph("A base spin's win with the free games it leads to, in multiples of the total bet. Intervals are 95 %, "
             "from " +
             spinsText(stats.spins) + " spins."));
        section.blocks.push_back(tableBlock(bands));
        return section;
    }

    // Derives the deviation from two per-spin means, that of the win and that of its square, both
    // from the batches, and sets it beside the exact one.
    ParSection volatility() const {
        const Estimate mean = perSpin([](const Batch& batch) { return batch.won; });
        const Estimate squares = perSpin([](const Batch& batch) { return batch.wonSquared; });
        // The spread of the mean is small beside that of the squares, whose interval the deviation follows.
        const auto deviation = [&](double meanSquare) {
            // Mean square less squared mean is the variance in credits. With a mean of 9, a mean
            // square of 1377 and a stake of 9, that is 1296, whose root 36 gives 4 total bets. The
            // floor of 0 matters for the interval's lower bound, which may fall below the squared
            // mean and would make the root not a number.
            return std::sqrt(std::max(0.0, meanSquare - mean.value * mean.value)) / stake;
        };
        const double sd = deviation(squares.value);
        const std::string interval =
            "simulated, 95 % interval " + printed("%.2f", deviation(squares.low)) + " to " +
            printed("%.2f", deviation(squares.high)) + ", " + spinsText(stats.spins) + " spins";
        // Computed here rather than passed in; it takes game and lines only, so neither the seed
        // nor the number of spins can change it.
        const ExactSpread spread = exactSpreadOf(options.game, options.lines);
        ParTable figures{{"figure", "value", "found"}, {}, "lrl"};
        figures.rows.push_back({"standard deviation per spin", printed("%.4f", spread.deviation) + " x total bet",
                                "exact"});
        figures.rows.push_back({"standard deviation per spin", printed("%.2f", sd) + " x total bet", interval});
        figures.rows.push_back({"volatility index (90 % confidence)", printed("%.4f", spread.volatilityIndex()),
                                "exact, 1.645 x the standard deviation"});
        ParSection section{"Volatility", {}};
        section.blocks.push_back(paragraph(
            "The volatility index is 1.645 (the two-sided 90 % point of the normal law) times the standard deviation "
            "of a base spin's win: over n spins the return per spin stays within plus or minus the index over the "
            "square root of n (in total bets) of its mean, with 90 % confidence. The exact deviation comes from the "
            "second moments of every pair of lines and the free-games round as a chain over what it carries; the "
            "simulated one beside it checks it."));
        section.blocks.push_back(tableBlock(figures));
        return section;
    }

    // A maximum is not a mean over batches, so these rows name the number of spins instead of an
    // interval; a longer run can only raise the figures or leave them.
    ParSection largest() const {
        ParTable figures{{"figure", "value", "found"}, {}, "lrl"};
        const std::string seen = "simulated, the largest in " + spinsText(stats.spins) + " spins";
        // The cast makes the division a real one: 100 credits on nine lines print as 11.1, not
        // 11.0.
        figures.rows.push_back({"largest win of a base spin with its free games",
                                printed("%.1f", static_cast<double>(stats.maxWin) / stake) + " x total bet", seen});
        figures.rows.push_back({"largest free-games round",
                                printed("%.1f", static_cast<double>(stats.maxFreeRound) / stake) + " x total bet",
                                seen});
        ParSection section{"Largest wins", {}};
        section.blocks.push_back(paragraph("Free games can be awarded again during free games, every time with a chance above 0, so a round and "
             "the maximum win have no upper bound; the figures below are the largest the simulation met."));
        section.blocks.push_back(tableBlock(figures));
        return section;
    }

    // What the payout control does to a player: the return from a fresh
    // account's bank by session length and bet, then the long run.
    ParSection inPlaySection() const {
        ParTable returns{{"play from a fresh account's bank"}, {}, "l"};
        // Each bet adds a heading and an alignment letter together, so a longer inPlayBets widens
        // the table without further change here.
        for (const int bet : inPlayBets) {
            returns.header.push_back("bet " + std::to_string(bet) + " per line");
            returns.align += 'r';
        }
        // inPlay is a flat list in which the entries of one session length stand together, one per
        // bet in the order of inPlayBets. With three lengths, the long run and three bets it has
        // 12 entries, and the rows start at 0, 3, 6 and 9. Its size must be a multiple of the
        // number of bets, or the inner loop reads past the end.
        for (std::size_t row = 0; row < inPlay.size(); row += inPlayBets.size()) {
            // The row's label is taken from its first bet, so the bets of a row must share their
            // session length and count.
            const InPlayReturn& first = inPlay[row];
            // A sessionSpins of 0 marks the long run, where sessions counts the banks. Its spins
            // per bank are a whole-number division: 10,000,000 spins over 8 banks print as
            // 1,250,000.
            std::vector<std::string> cells{
                first.sessionSpins > 0 ? spinsText(first.sessions) + " sessions of " + spinsText(first.sessionSpins) +
                                             " spins"
                                       : "the long run: " + std::to_string(first.sessions) + " banks of " +
                                             spinsText(options.inPlaySpins / first.sessions) + " spins"};
            for (std::size_t column = 0; column < inPlayBets.size(); ++column) {
                const Estimate& rtp = inPlay[row + column].rtp;
                cells.push_back(percent(rtp.value, 2) + " (" + percent(rtp.low, 2) + " to " + percent(rtp.high, 2) + ")");
            }
            returns.rows.push_back(cells);
        }
        ParSection section{"Return in play (simulated)", {}};
        // par has no --bank option, so the bank printed here is the default from Options.
        section.blocks.push_back(paragraph(
            "Every figure above is the return of the tables alone. A player meets them under the payout control: "
            "each stake raises the bank by 95 % of it, a win the bank cannot pay is drawn again, and a new "
            "account's bank starts at " + printed("%.0f", options.bank) + " money units (10 per credit). These are "
            "simulated: the return over sessions that each start from a fresh account, by session length and bet "
            "per line, with its 95 % interval from the spread between the sessions; and the long-run return of "
            "banks that each play on from a fresh account, its interval from the spread between them."));
        section.blocks.push_back(tableBlock(returns));
        return section;
    }

    const Options& options;
    // Must stay declared before table: members are initialised in the order of declaration, and
    // table is taken from math.
    const SlotMath& math;
    const SlotTables& table;
    const ExactReturn& exact;
    const SimulationStats& stats;
    const std::vector<InPlayReturn>& inPlay;
    long long stake;  // credits at a bet of 1
};

}  // namespace

// Runs the simulation, the exact sums and the in-play sessions one after another, then formats
// them. All of it is computed before the first byte is written.
int runPar(const Options& options, std::ostream& out) {
    // Works on a copy, because the overrides below are meant for the tables' return only;
    // inPlayReturns gets the caller's options, with the bank still in force.
    Options simulation = options;
    simulation.command = Command::simulate;
    simulation.bet = 1;
    simulation.uncapped = true;
    // A spin count of 0 means --spins was not given.
    simulation.spins = options.spins > 0 ? options.spins : parDefaultSpins;
    const SimulationStats stats = simulate(simulation);
    // Dereferenced without a test, so it relies on the game and the lines having passed the checks
    // in parseOptions.
    const ExactReturn exact = *exactReturnOf(options.game, options.lines);
    const std::vector<InPlayReturn> inPlay = inPlayReturns(options);
    // The builder gets the changed copy, not options, so the command line it prints carries the
    // spin count that was really used. The arguments are locals that live to the end of this
    // function, longer than the temporary builder that refers to them.
    const ParDocument document = ParBuilder(simulation, exact, stats, inPlay).build();
    // Every format other than "html" falls to Markdown; the --format setter lets only the two
    // through.
    if (options.format == "html") {
        writeHtml(document, out);
    } else {
        writeMarkdown(document, out);
    }
    return 0;
}

}  // namespace qs::slotsim

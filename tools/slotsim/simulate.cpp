/*
 * Plays a slot game for a given number of spins and reports what it paid back. runSimulate times
 * simulate, which shares the spins among threads; each thread runs playSpins on its own random
 * stream and leaves its counts in its own slot of a vector. The counts are merged after the joins,
 * and reportOf turns the total into one JSON object. Both outputs come from that object: it is
 * dumped as it stands or laid out by writeText, so a figure added to the text has to be in the
 * JSON first.
 */
#include "simulate.h"

#include "slots/engine/math/double_up.h"
#include "slots/engine/math/slot_round.h"
#include "slots/games/registry/math/slot_games.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <thread>

namespace qs::slotsim {

namespace {

// A balance that never runs out: stakes and takes are counted by the
// simulation itself, so the account only keeps the bank.
class UnlimitedAccount : public SlotAccount {
public:
    explicit UnlimitedAccount(double bank) : bankUnits(bank) {}

    Money credits() const override { return balance; }
    Bank bank() const override { return bankUnits; }
    // Public because reportOf passes it to doublingOdds: the odds reported rest on the same
    // percentage that the account gives the round.
    static constexpr double payoutPercentage = 95.0;

    double percentage() const override { return payoutPercentage; }
    int denomination() const override { return 10; }
    // Only the bank's part of a change is kept. The credits part is dropped, so credits() gives
    // the same figure before and after a spin.
    void apply(const MoneyChange& change) override { bankUnits = bankUnits.changedBy(change.bank); }

private:
    static constexpr Money balance = 1000000000;
    Bank bankUnits;
};

}  // namespace

// The thread count fills the upper 32 bits and the index plus one the lower, so different pairs
// give different streams and none of them is 0, the single thread's stream. Thread 2 of 4 gets 4 *
// 2^32 + 3 = 17179869187. The count is widened before the shift because shifting a 32-bit int by
// 32 is undefined.
std::uint64_t threadStream(int threads, int thread) {
    return threads == 1 ? 0 : (static_cast<std::uint64_t>(threads) << 32) + static_cast<std::uint64_t>(thread) + 1;
}

// The game must be one that findSlotMath knows, as its result is dereferenced at once. With any
// spins to play, batches must be at least 1. State and account are made once, before the loop, so
// the bank left by one spin is what the next one meets.
SimulationStats playSpins(const Options& options, long long spins, RandomSource& random, int batches) {
    const SlotMath& math = *findSlotMath(options.game);
    auto state = math.newProperties();
    state->lines = options.lines;
    state->betPerLine = options.bet;
    UnlimitedAccount account(options.uncapped ? std::numeric_limits<double>::infinity() : options.bank);
    SlotRound round(math, *state, account);
    SimulationStats stats;
    stats.batches.resize(batches);
    const long long stake = static_cast<long long>(options.lines) * options.bet;
    for (long long spin = 0; spin < spins; ++spin) {
        const RoundSummary summary = round.playRound(random, options.doubleUps);
        // The win counted is what was taken after the doublings, so a spin that won and then lost
        // it all in a doubling is no hit.
        const long long win = summary.taken;
        stats.add(win);
        // Spreads the spins evenly over the batches, and the index stays below batches because
        // spin is below spins. Ten spins in four batches fall as 3, 2, 3 and 2.
        stats.batches[spin * batches / spins].add(win, stake, summary.awarded, summary.freeWin);
        stats.maxFreeRound = std::max<long long>(stats.maxFreeRound, summary.freeWin);
        stats.nullSpins += summary.nullSpin ? 1 : 0;
        stats.hits += win > 0 ? 1 : 0;
        stats.freeRounds += summary.awarded ? 1 : 0;
        stats.baseWon += summary.baseWin;
        stats.freeWon += summary.freeWin;
        // The remainder makes the three parts add up to what was taken: a base win of 20 doubled
        // once counts 20 here, and one lost in the doubling counts -20.
        stats.doubleUpWon += summary.taken - summary.baseWin - summary.freeWin;
    }
    return stats;
}

// Keeps mean and squared deviations up to date without storing the wins. After wins of 0 and 10
// the mean is 5 and squares is 10 * (10 - 5) = 50, so variance() gives 50.
void SimulationStats::add(long long win) {
    ++spins;
    const double delta = static_cast<double>(win) - meanWin;
    meanWin += delta / static_cast<double>(spins);
    // One factor uses the old mean (in delta) and the other the new one, so this line has to
    // follow the update of meanWin.
    squares += delta * (static_cast<double>(win) - meanWin);
    maxWin = std::max(maxWin, win);
}

// Gives the mean and squares that adding all the wins to one object would give, up to rounding.
// Merging a single win of 10 into a single win of 0 adds 10 * 10 * 1 * 1 / 2 = 50 to squares and
// moves the mean to 5.
void SimulationStats::merge(const SimulationStats& other) {
    // With both sides empty, total would be 0 and the divisions below would turn the mean into
    // NaN.
    if (other.spins == 0) {
        return;
    }
    const double total = static_cast<double>(spins + other.spins);
    const double delta = other.meanWin - meanWin;
    // Needs the spin count from before the merge, so spins is raised only after squares and
    // meanWin are done.
    squares += other.squares + delta * delta * static_cast<double>(spins) * static_cast<double>(other.spins) / total;
    meanWin += delta * static_cast<double>(other.spins) / total;
    spins += other.spins;
    nullSpins += other.nullSpins;
    hits += other.hits;
    freeRounds += other.freeRounds;
    baseWon += other.baseWon;
    freeWon += other.freeWon;
    doubleUpWon += other.doubleUpWon;
    maxWin = std::max(maxWin, other.maxWin);
    maxFreeRound = std::max(maxFreeRound, other.maxFreeRound);
    batches.insert(batches.end(), other.batches.begin(), other.batches.end());
}

// Needs at least one thread, since the spins are divided by their number. The results are sized
// before any thread starts and each thread assigns only its own element, so no lock is needed.
SimulationStats simulate(const Options& options) {
    std::vector<SimulationStats> results(options.threads);
    std::vector<std::thread> workers;
    // The interval's batches. Threads are independent, so from eight of them
    // on each thread's whole share is one batch: under a bank a run is not
    // stationary (the bank grows as it plays, and a big win holds back the
    // next), and only whole threads are alike. With fewer threads each share
    // is cut into equal runs, at least 32 batches in all; under a bank that
    // interval is wider than it need be.
    constexpr int threadsAsBatches = 8;
    constexpr int leastBatches = 32;
    // Rounded up so that the total does not fall below leastBatches: three threads get 11 batches
    // each, 33 in all.
    const int batchesPerThread =
        options.threads >= threadsAsBatches ? 1 : (leastBatches + options.threads - 1) / options.threads;
    for (int thread = 0; thread < options.threads; ++thread) {
        // The first threads take one spin more each until the remainder is used up: 10 spins on 4
        // threads are shared as 3, 3, 2 and 2.
        const long long share = options.spins / options.threads + (thread < options.spins % options.threads ? 1 : 0);
        // No more batches than spins, so that none stays empty; a thread without spins has no
        // batches.
        const int batches = static_cast<int>(std::min<long long>(batchesPerThread, share));
        // The loop's own values are copied, since the loop moves on while the thread runs. Options
        // and results can be held by reference because both outlive the joins below.
        workers.emplace_back([&, thread, share, batches] {
            RandomSource random(options.seed, threadStream(options.threads, thread));
            results[thread] = playSpins(options, share, random, batches);
        });
    }
    SimulationStats total;
    // Joined and merged in thread order, not in order of finishing, so the rounding of the sums
    // and the order of the batches do not depend on scheduling.
    for (int thread = 0; thread < options.threads; ++thread) {
        workers[thread].join();
        total.merge(results[thread]);
    }
    return total;
}

// Won and staked are handed over separately for each batch, not as a finished quotient, because
// batches can differ in length.
Estimate returnEstimate(const SimulationStats& stats, long long stake) {
    return ratioEstimate(
        stats.batches, [](const Batch& batch) { return batch.won; },
        [stake](const Batch& batch) { return static_cast<double>(batch.spins * stake); });
}

namespace {

// Needs at least one spin and a stake above zero, as both are divisors here.
nlohmann::json reportOf(const Options& options, const SimulationStats& stats, double seconds) {
    const double spins = static_cast<double>(stats.spins);
    const double stake = static_cast<double>(options.lines) * options.bet;
    const double staked = spins * stake;
    const double won = static_cast<double>(stats.baseWon + stats.freeWon + stats.doubleUpWon);
    const double rtp = won / staked;
    const Estimate estimate = returnEstimate(stats, options.lines * options.bet);
    // Without an interval both bounds are null, and writeText tests the first of them before
    // formatting either.
    const nlohmann::json bounds = estimate.hasInterval() ? nlohmann::json{estimate.low, estimate.high}
                                                         : nlohmann::json{nullptr, nullptr};
    nlohmann::json report{
        {"game", options.game},
        {"seed", options.seed},
        {"threads", options.threads},
        {"spins", stats.spins},
        {"staked", staked},
        {"won", won},
        {"rtp", rtp},
        {"rtp_ci95", bounds},
        {"batches", stats.batches.size()},
        {"base_rtp", static_cast<double>(stats.baseWon) / staked},
        {"free_rtp", static_cast<double>(stats.freeWon) / staked},
        {"hit_frequency", static_cast<double>(stats.hits) / spins},
        {"null_rate", static_cast<double>(stats.nullSpins) / spins},
        {"free_trigger_rate", static_cast<double>(stats.freeRounds) / spins},
        {"free_round_mean_win",
         stats.freeRounds > 0 ? static_cast<double>(stats.freeWon) / static_cast<double>(stats.freeRounds) : 0.0},
        {"max_win", stats.maxWin},
        {"win_stddev", std::sqrt(stats.variance())},
        {"spins_per_second", seconds > 0 ? spins / seconds : 0.0},
    };
    // These keys exist only when doubling was asked for; writeText looks for double_up_rtp to
    // decide whether to print the line.
    if (options.doubleUps > 0) {
        report["double_up"] = options.doubleUps;
        report["double_up_rtp"] = static_cast<double>(stats.doubleUpWon) / staked;
        report["double_up_odds"] = doublingOdds(UnlimitedAccount::payoutPercentage);
    }
    return report;
}

// The pattern must hold exactly one conversion, for a double. Text beyond 63 characters is cut
// off.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void writeText(const Options& options, const nlohmann::json& report, std::ostream& out) {
    const SlotMath& math = *findSlotMath(options.game);
    const auto percent = [](double fraction) { return format("%.3f %%", fraction * 100.0); };
    // Read once as a double for both the percentage and its inverse: 0.008 prints as 0.800 % and 1
    // in 125.0 spins, while 0 leaves the inverse out.
    const double trigger = report["free_trigger_rate"];
    out << "game " << options.game << " (" << math.tables().gameWord << "), " << report["spins"] << " base spins, "
        << options.lines << " lines at bet " << options.bet << ", bank "
        << (options.uncapped ? std::string("uncapped") : format("%.0f", options.bank))
        << (options.doubleUps > 0 ? ", up to " + std::to_string(options.doubleUps) +
                                        (options.doubleUps == 1 ? " doubling" : " doublings") + " of each win"
                                  : "")
        << ", seed " << options.seed
        << ", " << options.threads << " thread" << (options.threads == 1 ? "" : "s") << "\n"
        << "  staked                  " << format("%.0f", report["staked"]) << " credits\n"
        << "  won                     " << format("%.0f", report["won"]) << " credits\n"
        << "  return to player        " << percent(report["rtp"])
        << (report["rtp_ci95"][0].is_null()
                ? std::string("  (no interval from a single batch)")
                : "  (95 % interval " + percent(report["rtp_ci95"][0]) + " to " + percent(report["rtp_ci95"][1]) +
                      ", from the returns of " + report["batches"].dump() + " batches)")
        << "\n"
        << "    base game             " << percent(report["base_rtp"]) << "\n"
        << "    free games            " << percent(report["free_rtp"]) << "\n"
        << (report.contains("double_up_rtp") ? "    double-up             " + percent(report["double_up_rtp"]) + "  (" +
                                                   format("%.2f", report["double_up_odds"]) + " a doubling)\n"
                                             : std::string())
        << "  hit frequency           " << percent(report["hit_frequency"]) << "\n"
        << "  null-spin rate          " << percent(report["null_rate"]) << "\n"
        << "  free-games trigger rate " << percent(trigger)
        << (trigger > 0 ? format("  (1 in %.1f spins)", 1.0 / trigger) : std::string()) << "\n"
        << "  mean free-games win     " << format("%.2f", report["free_round_mean_win"]) << " credits\n"
        << "  largest win             " << report["max_win"] << " credits\n"
        << "  win per spin, std. dev. " << format("%.3f", report["win_stddev"]) << " credits\n"
        << "  speed                   " << format("%.0f", report["spins_per_second"]) << " base spins per second\n";
}

}  // namespace

int runSimulate(const Options& options, std::ostream& out) {
    // A steady clock, so a change of the system time during the run cannot distort the speed. The
    // span covers starting and joining the threads but not the report.
    const auto start = std::chrono::steady_clock::now();
    const SimulationStats stats = simulate(options);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const nlohmann::json report = reportOf(options, stats, elapsed.count());
    if (options.json) {
        out << report.dump() << "\n";
    } else {
        writeText(options, report, out);
    }
    return 0;
}

}  // namespace qs::slotsim

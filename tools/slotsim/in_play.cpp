/*
 * Estimates the return a player sees with a limited bank, for each bet and session length and then
 * for a long run. Sessions are shared out over threads and kept as one batch each, so that the
 * spread between them gives the interval.
 */
#include "in_play.h"

#include "simulate.h"

#include <algorithm>
#include <thread>

namespace qs::slotsim {

namespace {

// Sessions of one cell split over the threads; each session is one batch.
std::vector<Batch> playSessions(const Options& options, int cell, long long sessions, long long spins) {
    // Each worker appends only to its own list, so no lock is needed; the lists are read after the
    // join.
    std::vector<std::vector<Batch>> results(options.threads);
    std::vector<std::thread> workers;
    for (int thread = 0; thread < options.threads; ++thread) {
        workers.emplace_back([&, thread] {
            // With 4 threads, thread 1 plays sessions 1, 5, 9 and so on.
            for (long long session = thread; session < sessions; session += options.threads) {
                // Seeded by session, not by thread, so a session draws the same numbers whatever
                // the thread count.
                RandomSource random(options.seed, sessionStream(cell, session));
                results[thread].push_back(playSpins(options, spins, random, 1).batches.front());
            }
        });
    }
    std::vector<Batch> batches;
    for (int thread = 0; thread < options.threads; ++thread) {
        workers[thread].join();
        batches.insert(batches.end(), results[thread].begin(), results[thread].end());
    }
    return batches;
}

Estimate returnOf(const std::vector<Batch>& batches, long long stake) {
    return ratioEstimate(
        batches, [](const Batch& batch) { return batch.won; },
        [stake](const Batch& batch) { return static_cast<double>(batch.spins * stake); });
}

}  // namespace

std::uint64_t sessionStream(int cell, long long session) {
    // Above every thread stream (threads x 2^32 + thread + 1, 256 threads at most).
    return std::uint64_t{1} << 63 | static_cast<std::uint64_t>(cell) << 40 | static_cast<std::uint64_t>(session);
}

std::vector<InPlayReturn> inPlayReturns(const Options& options) {
    std::vector<InPlayReturn> returns;
    Options played = options;
    played.uncapped = false;
    int cell = 0;
    for (const long long spins : inPlaySessionSpins) {
        for (const int bet : inPlayBets) {
            played.bet = bet;
            // Two at least, since a single batch yields no interval.
            const long long sessions = std::max(options.inPlaySpins / spins, 2LL);
            const std::vector<Batch> batches = playSessions(played, cell++, sessions, spins);
            returns.push_back({bet, spins, sessions, returnOf(batches, static_cast<long long>(options.lines) * bet)});
        }
    }
    // The long run: each thread one bank from a fresh account, so each is a batch.
    played.threads = std::max(options.threads, 8);
    played.spins = options.inPlaySpins;
    for (const int bet : inPlayBets) {
        played.bet = bet;
        const SimulationStats stats = simulate(played);
        // A session length of 0 marks the long run.
        returns.push_back({bet, 0, played.threads, returnEstimate(stats, static_cast<long long>(options.lines) * bet)});
    }
    return returns;
}

}  // namespace qs::slotsim

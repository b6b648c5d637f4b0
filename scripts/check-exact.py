#!/usr/bin/env python3
"""Checks the exact returns against long simulations, outside the test suite.

1. Agreement: for every game whose uncapped math is its own (a game that
   differs from an earlier one only in how its stakes raise the bank plays
   the same uncapped spins, and is checked once, with that game), the mean of SEEDS single-thread uncapped runs of
   SPINS base spins each must lie within 4 standard errors (of that mean, from
   the spread between the runs) of `slotsim exact`, for the return, the hit
   frequency, the award rate and the mean free-games round.
2. Intervals: RUNS multi-thread runs (THREADS threads, RUN_SPINS spins, one
   seed each) of some games; their rtp_ci95 must cover the exact return about
   95 % of the time.
3. Under the bank (a new account's, capped): the same runs have no exact
   value to cover, so their intervals must cover the mean of all of them
   about 95 % of the time.

Usage: check-exact.py SLOTSIM [--seeds 12] [--spins 4000000] [--runs 200]
       [--run-spins 1000000] [--threads 8] [--jobs 6] [--games 1,13,...]
"""

import argparse
import json
import math
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def run(slotsim, *arguments):
    output = subprocess.run([slotsim, *arguments, "--json"], check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def agreement(slotsim, game, seeds, spins, pool):
    exact = run(slotsim, "exact", "--game", str(game))
    runs = list(pool.map(lambda seed: run(slotsim, "simulate", "--game", str(game), "--spins", str(spins),
                                          "--seed", str(seed), "--uncapped"), range(1, seeds + 1)))
    lines = exact["lines"]
    failed = False
    print(f"game {game}: {seeds} seeds x {spins} spins, single thread, uncapped")
    for key, scale in (("rtp", 1), ("hit_frequency", 1), ("free_trigger_rate", 1), ("free_round_mean_win", lines)):
        values = [r[key] / scale for r in runs]
        mean = statistics.mean(values)
        error = statistics.stdev(values) / math.sqrt(len(values))
        z = (mean - exact[key]) / error
        verdict = "ok" if abs(z) < 4 else "FAILED"
        failed |= abs(z) >= 4
        print(f"  {key:20} exact {exact[key]:.6f}  simulated {mean:.6f} +- {error:.6f}  z {z:+.2f}  {verdict}")
    return failed


def intervals(slotsim, game, runs, spins, threads, pool):
    exact = run(slotsim, "exact", "--game", str(game))["rtp"]
    reports = list(pool.map(lambda seed: run(slotsim, "simulate", "--game", str(game), "--spins", str(spins),
                                             "--seed", str(seed), "--threads", str(threads), "--uncapped"),
                            range(1001, 1001 + runs)))
    covered = sum(1 for r in reports if r["rtp_ci95"][0] <= exact <= r["rtp_ci95"][1])
    scatter = [(r["rtp"] - exact) / ((r["rtp_ci95"][1] - r["rtp_ci95"][0]) / 2 / 1.96) for r in reports]
    share = covered / runs
    spread = statistics.stdev(scatter)
    # 95 % coverage over `runs` runs: binomial standard deviation.
    tolerance = 3 * math.sqrt(0.95 * 0.05 / runs)
    failed = abs(share - 0.95) > tolerance
    print(f"game {game}: {runs} runs x {spins} spins on {threads} threads, uncapped")
    print(f"  interval covers the exact return in {covered} of {runs} runs ({share:.1%}; 95 % +- {tolerance:.1%})"
          f"  {'FAILED' if failed else 'ok'}")
    print(f"  (return - exact) / (half-width / 1.96): mean {statistics.mean(scatter):+.3f}, standard deviation {spread:.3f}")
    return failed


def capped(slotsim, game, runs, spins, threads, pool):
    reports = list(pool.map(lambda seed: run(slotsim, "simulate", "--game", str(game), "--spins", str(spins),
                                             "--seed", str(seed), "--threads", str(threads)),
                            range(2001, 2001 + runs)))
    mean = statistics.mean(r["rtp"] for r in reports)
    covered = sum(1 for r in reports if r["rtp_ci95"][0] <= mean <= r["rtp_ci95"][1])
    share = covered / runs
    tolerance = 3 * math.sqrt(0.95 * 0.05 / runs)
    failed = abs(share - 0.95) > tolerance
    print(f"game {game}: {runs} runs x {spins} spins on {threads} threads, a new account's bank")
    print(f"  interval covers the mean of all runs ({mean:.5f}) in {covered} of {runs} ({share:.1%}; "
          f"95 % +- {tolerance:.1%})  {'FAILED' if failed else 'ok'}")
    return failed


def games(slotsim):
    output = subprocess.run([slotsim, "games"], check=True, capture_output=True, text=True).stdout
    return [line.split()[0] for line in output.splitlines()]


def distinct(slotsim, ids):
    """The games whose uncapped math is their own: the same exact figures and
    the same seeded uncapped run as an earlier game mean the same spins."""
    kept = {}
    for game in ids:
        exact = run(slotsim, "exact", "--game", str(game))
        played = run(slotsim, "simulate", "--game", str(game), "--spins", "20000", "--seed", "1", "--uncapped")
        exact.pop("game")
        fingerprint = json.dumps([exact, [played[key] for key in ("won", "hit_frequency", "max_win")]])
        if fingerprint in kept:
            print(f"game {game}: the uncapped spins of game {kept[fingerprint]}, checked with it")
            continue
        kept[fingerprint] = game
    return list(kept.values())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("slotsim")
    parser.add_argument("--seeds", type=int, default=12)
    parser.add_argument("--spins", type=int, default=4000000)
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--run-spins", type=int, default=1000000)
    parser.add_argument("--threads", type=int, default=8)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--games", help="ids joined by commas (default: every game)")
    parser.add_argument("--interval-games", default="13,17")
    options = parser.parse_args()
    failed = False
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        ids = map(int, options.games.split(",") if options.games else games(options.slotsim))
        for game in distinct(options.slotsim, ids):
            failed |= agreement(options.slotsim, game, options.seeds, options.spins, pool)
        with ThreadPoolExecutor(max_workers=max(1, options.jobs // options.threads)) as runs:
            for game in map(int, options.interval_games.split(",")):
                failed |= intervals(options.slotsim, game, options.runs, options.run_spins, options.threads, runs)
            for game in map(int, options.interval_games.split(",")):
                failed |= capped(options.slotsim, game, options.runs, options.run_spins, options.threads, runs)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

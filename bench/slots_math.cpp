// Slot math costs, per game (the argument is the game id): a screen's
// evaluation, one decision with a bank that takes the first candidate, one
// whose bank refuses every candidate (the 1001 screens and the null screen),
// and a whole round as the simulator plays it.
#include "slots/engine/math/slot_round.h"
#include "slots/games/registry/math/slot_games.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qs;

const SlotMath& gameMath(const benchmark::State& state) { return *findSlotMath(static_cast<int>(state.range(0))); }

void BM_GetWin(benchmark::State& state) {
    const SlotMath& math = gameMath(state);
    RandomSource random(1);
    SpinContext context;
    std::vector<Screen> screens;
    for (int i = 0; i < 4096; ++i) {
        screens.push_back(math.getRandomSlots(context, random));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(math.getWin(screens[next], 9, context));
        next = (next + 1) % screens.size();
    }
}

void BM_DecisionAmpleBank(benchmark::State& state) {
    const SlotMath& math = gameMath(state);
    auto game = math.newProperties();
    const PlainSlotAccount account(0, 1e15);
    RandomSource random(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(math.getScrollingGameResult(*game, account, random));
        math.endFreeGames(*game);  // every decision a base spin
    }
}

void BM_DecisionRefusedEverything(benchmark::State& state) {
    const SlotMath& math = gameMath(state);
    auto game = math.newProperties();
    PlainSlotAccount account(0, -1.0);
    account.payoutPercentage = math.tables().nullSpinDivisor;  // never a forced null spin
    RandomSource random(3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(math.getScrollingGameResult(*game, account, random));
    }
}

void BM_RoundUncapped(benchmark::State& state) {
    const SlotMath& math = gameMath(state);
    auto game = math.newProperties();
    PlainSlotAccount account(1000000000, 1e300);
    SlotRound round(math, *game, account);
    RandomSource random(4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(round.playRound(random));
        account.apply({.credits = 1000000000 - account.credits()});
    }
}

void allGames(benchmark::internal::Benchmark* benchmark) {
    for (const int id : slotGameIds) {
        benchmark->Arg(id);
    }
}

BENCHMARK(BM_GetWin)->Apply(allGames);
BENCHMARK(BM_DecisionAmpleBank)->Apply(allGames);
BENCHMARK(BM_DecisionRefusedEverything)->Apply(allGames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundUncapped)->Apply(allGames);

}  // namespace

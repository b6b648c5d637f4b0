#include <benchmark/benchmark.h>

#include "art/sounds/sound_bank.h"
#include "slots/games/registry/page/slot_game_pages.h"

// Start-up cost of making every sound asset, on one thread and on four.
static void synthesizeAllSounds(benchmark::State& state) {
    auto recipes = qs::allSoundRecipes();
    for (auto _ : state) {
        auto bank = qs::SoundBank::synthesize(recipes, static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(synthesizeAllSounds)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

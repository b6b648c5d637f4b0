#include "art/sounds/register_sounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "art/sounds/sound_synth.h"
#include "runtime/asset_catalogue.h"

namespace qs {
namespace {

// Synthesises the recipes on worker threads, each taking the next recipe not
// yet started; every sound is handed over through its own future. Owned by
// the catalogue's factories: when the last goes, the workers are told to
// stop after the sound in hand and are joined.
class BackgroundSynthesis {
public:
    BackgroundSynthesis(std::vector<SoundRecipe> recipeList, unsigned threads)
        : recipes(std::move(recipeList)), promises(recipes.size()) {
        for (std::size_t i = 0; i < recipes.size(); ++i) futures.push_back(promises[i].get_future().share());
        unsigned count = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::max<std::size_t>(1, recipes.size())));
        for (unsigned i = 0; i < count; ++i) {
            workers.emplace_back([this](std::stop_token stop) { work(stop); });
        }
    }
    ~BackgroundSynthesis() {
        for (auto& worker : workers) worker.request_stop();
    }
    BackgroundSynthesis(const BackgroundSynthesis&) = delete;
    BackgroundSynthesis& operator=(const BackgroundSynthesis&) = delete;

    SoundDataPtr sound(std::size_t index) const { return futures[index].get(); }
    bool isMade(std::size_t index) const {
        return futures[index].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    void work(const std::stop_token& stop) {
        for (std::size_t i = next++; i < recipes.size() && !stop.stop_requested(); i = next++) {
            try {
                promises[i].set_value(synthesizeSound(recipes[i]));
            } catch (...) {
                promises[i].set_exception(std::current_exception());
            }
        }
    }

    std::vector<SoundRecipe> recipes;
    std::vector<std::promise<SoundDataPtr>> promises;
    std::vector<std::shared_future<SoundDataPtr>> futures;
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> workers;  // last: joined before the rest is destroyed
};

void refuseDuplicates(const std::vector<SoundRecipe>& recipes) {
    std::set<std::string> names;
    for (const SoundRecipe& recipe : recipes) {
        if (!names.insert(recipe.name).second) {
            throw std::invalid_argument("two sound recipes are named " + recipe.name);
        }
    }
}

}  // namespace

void registerSounds(AssetCatalogue& catalogue, std::vector<SoundRecipe> recipes, unsigned threads,
                    bool tellReadiness) {
    refuseDuplicates(recipes);
    std::vector<std::string> names;
    for (const SoundRecipe& recipe : recipes) names.push_back(recipe.name);
    auto synthesis = std::make_shared<BackgroundSynthesis>(std::move(recipes), threads);
    for (std::size_t i = 0; i < names.size(); ++i) {
        AssetCatalogue::SoundReadyProbe ready;
        if (tellReadiness) {
            ready = [synthesis, i] { return synthesis->isMade(i); };
        }
        catalogue.registerSound(names[i], [synthesis, i] { return synthesis->sound(i); }, std::move(ready));
    }
}

}  // namespace qs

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
// stop after the sound in hand and are joined. Without worker threads (a host
// that has none) makeNext makes them, in the same order, and a look-up makes
// its own sound if it comes first.
class BackgroundSynthesis {
public:
    BackgroundSynthesis(std::vector<SoundRecipe> recipeList, unsigned threads)
        : recipes(std::move(recipeList)), promises(recipes.size()), madeHere(recipes.size(), false) {
        for (std::size_t i = 0; i < recipes.size(); ++i) futures.push_back(promises[i].get_future().share());
        unsigned count = std::min<unsigned>(threads, static_cast<unsigned>(recipes.size()));
        for (unsigned i = 0; i < count; ++i) {
            workers.emplace_back([this] { work(); });
        }
    }
    ~BackgroundSynthesis() {
        stopping = true;
        for (auto& worker : workers) worker.join();
    }
    BackgroundSynthesis(const BackgroundSynthesis&) = delete;
    BackgroundSynthesis& operator=(const BackgroundSynthesis&) = delete;

    SoundDataPtr sound(std::size_t index) {
        if (workers.empty() && !madeHere[index]) {
            madeHere[index] = true;
            make(index);
        }
        return futures[index].get();
    }
    bool isMade(std::size_t index) const {
        return futures[index].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Without workers: makes the next sound not made yet; false once all are.
    bool makeNext() {
        while (next < recipes.size() && madeHere[next]) {
            ++next;
        }
        if (next >= recipes.size()) {
            return false;
        }
        madeHere[next] = true;
        make(next++);
        return next < recipes.size();
    }

private:
    void work() {
        for (std::size_t i = next++; i < recipes.size() && !stopping; i = next++) {
            make(i);
        }
    }

    void make(std::size_t i) {
        try {
            promises[i].set_value(synthesizeSound(recipes[i]));
        } catch (...) {
            promises[i].set_exception(std::current_exception());
        }
    }

    std::vector<SoundRecipe> recipes;
    std::vector<std::promise<SoundDataPtr>> promises;
    std::vector<std::shared_future<SoundDataPtr>> futures;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopping{false};
    std::vector<bool> madeHere;        // without workers: made on request
    std::vector<std::thread> workers;  // joined before the rest is destroyed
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

std::function<bool()> registerSounds(AssetCatalogue& catalogue, std::vector<SoundRecipe> recipes,
                                     unsigned threads, bool tellReadiness) {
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
    if (threads > 0) {
        return {};
    }
    return [synthesis] { return synthesis->makeNext(); };
}

}  // namespace qs

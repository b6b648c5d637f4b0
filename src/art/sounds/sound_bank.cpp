/*
 * Makes all the sounds up front and returns only when the last is done, then serves them by name
 * from a map. Lookups share the stored data instead of synthesising again.
 */
#include "art/sounds/sound_bank.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "art/sounds/sound_synth.h"

namespace qs {

SoundBank SoundBank::synthesize(const std::vector<SoundRecipe>& recipes, unsigned threads) {
    std::vector<SoundDataPtr> made(recipes.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) made[i] = synthesizeSound(recipes[i]);
    };
    // Each worker takes the next recipe until none is left; results land in
    // their own slots, so nothing else is shared.
    std::vector<std::thread> workers;
    // The inner max keeps the upper bound at 1 for an empty list, as clamp needs bounds in order.
    unsigned count = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::max<std::size_t>(1, recipes.size())));
    // Counting starts at 1 because the calling thread is a worker too.
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (auto& worker : workers) worker.join();

    SoundBank bank;
    for (SoundDataPtr& sound : made) {
        // The name is copied first because the pointer is moved away before the error message
        // needs it.
        std::string name = sound->name;
        if (!bank.sounds.emplace(name, std::move(sound)).second) {
            throw std::invalid_argument("two sound recipes are named " + name);
        }
    }
    return bank;
}

SoundDataPtr SoundBank::find(const std::string& name) const {
    auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> list;
    // Names come in the map's sorted order, not the recipes'.
    for (const auto& [name, sound] : sounds) list.push_back(name);
    return list;
}

}  // namespace qs

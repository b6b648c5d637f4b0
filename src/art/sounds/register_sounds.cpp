#include "art/sounds/register_sounds.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "art/sounds/sound_synth.h"
#include "runtime/asset_catalogue.h"

namespace qs {
namespace {

// Synthesises recipes as they are asked for: a lookup, a readiness probe or a
// prepare queues a sound, a lookup puts it first and waits for it. Released
// sounds are forgotten, to be made again when asked for. Worker threads take
// the queue; owned by the catalogue's factories, when the last goes they stop
// after the sound in hand and are joined.
//
// Held, the workers take nothing until start, or until a lookup that would
// otherwise wait for them.
//
// Without worker threads (a host that has none) makeNext makes the queued
// sounds, then the rest in the recipes' order, one a call; a lookup makes its
// own sound if it comes first. Nothing would make a sound again there, so
// none is released.
class SynthesisQueue {
public:
    SynthesisQueue(std::vector<SoundRecipe> recipeList, unsigned threads, bool held)
        : recipes(std::move(recipeList)), started(!held), made(recipes.size()), state(recipes.size(), State::none) {
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            indexOf[recipes[i].name] = i;
        }
        const unsigned count = std::min<unsigned>(threads, static_cast<unsigned>(recipes.size()));
        for (unsigned i = 0; i < count; ++i) {
            workers.emplace_back([this] { work(); });
        }
    }
    ~SynthesisQueue() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (auto& worker : workers) {
            worker.join();
        }
    }
    SynthesisQueue(const SynthesisQueue&) = delete;
    SynthesisQueue& operator=(const SynthesisQueue&) = delete;

    SoundDataPtr sound(std::size_t index) {
        std::unique_lock lock(mutex);
        if (workers.empty()) {
            return makeHere(index);
        }
        if (state[index] != State::made) {
            startWorkers();
            queue(index, true);
        }
        finished.wait(lock, [&] { return state[index] == State::made || failure.count(index); });
        if (failure.count(index)) {
            std::rethrow_exception(failure[index]);
        }
        return made[index];
    }

    void start() {
        std::lock_guard lock(mutex);
        startWorkers();
    }

    // Queues the sound when it is neither made nor on its way.
    bool isMade(std::size_t index) {
        std::lock_guard lock(mutex);
        if (state[index] == State::none) {
            queue(index, false);
        }
        return state[index] == State::made;
    }

    // Queues the named sounds not made yet, ahead of those queued before.
    void prepare(const std::vector<std::string>& names) {
        std::lock_guard lock(mutex);
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            if (auto found = indexOf.find(*name); found != indexOf.end() && state[found->second] != State::made) {
                queue(found->second, true);
            }
        }
    }

    // Forgets the named sounds; whoever holds one keeps it until done with it.
    void release(const std::vector<std::string>& names) {
        std::lock_guard lock(mutex);
        for (const std::string& name : names) {
            auto found = indexOf.find(name);
            if (found == indexOf.end() || workers.empty()) {
                continue;
            }
            const std::size_t index = found->second;
            if (state[index] == State::made) {
                made[index].reset();
                state[index] = State::none;
            } else if (state[index] == State::queued) {
                waiting.erase(std::find(waiting.begin(), waiting.end(), index));
                state[index] = State::none;
            }
        }
    }

    // Without workers: makes the next sound; false once none is left to make.
    bool makeNext() {
        std::lock_guard lock(mutex);
        while (nextInOrder < recipes.size() && state[nextInOrder] == State::made) {
            ++nextInOrder;
        }
        if (!waiting.empty()) {
            makeHere(waiting.front());
        } else if (nextInOrder < recipes.size()) {
            makeHere(nextInOrder);
        }
        while (nextInOrder < recipes.size() && state[nextInOrder] == State::made) {
            ++nextInOrder;
        }
        return !waiting.empty() || nextInOrder < recipes.size();
    }

private:
    enum class State { none, queued, inHand, made };

    // Call with the mutex held.
    void startWorkers() {
        if (!started) {
            started = true;
            wake.notify_all();
        }
    }

    // Call with the mutex held.
    void queue(std::size_t index, bool first) {
        if (state[index] == State::inHand || (state[index] == State::queued && !first)) {
            return;
        }
        if (state[index] == State::queued) {
            waiting.erase(std::find(waiting.begin(), waiting.end(), index));
        }
        state[index] = State::queued;
        if (first) {
            waiting.push_front(index);
        } else {
            waiting.push_back(index);
        }
        wake.notify_one();
    }

    // Call with the mutex held, on a host without workers.
    SoundDataPtr makeHere(std::size_t index) {
        if (state[index] == State::queued) {
            waiting.erase(std::find(waiting.begin(), waiting.end(), index));
        }
        if (state[index] != State::made) {
            made[index] = synthesizeSound(recipes[index]);
            state[index] = State::made;
        }
        return made[index];
    }

    void work() {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || (started && !waiting.empty()); });
                if (stopping) {
                    return;
                }
                index = waiting.front();
                waiting.pop_front();
                state[index] = State::inHand;
            }
            SoundDataPtr sound;
            std::exception_ptr error;
            try {
                sound = synthesizeSound(recipes[index]);
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                made[index] = std::move(sound);
                if (error) {
                    failure[index] = error;
                }
                state[index] = error ? State::none : State::made;
            }
            finished.notify_all();
        }
    }

    const std::vector<SoundRecipe> recipes;
    std::map<std::string, std::size_t> indexOf;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    bool stopping = false;
    bool started;
    std::vector<SoundDataPtr> made;
    std::vector<State> state;
    std::map<std::size_t, std::exception_ptr> failure;
    std::deque<std::size_t> waiting;
    std::size_t nextInOrder = 0;      // without workers: where makeNext goes on in the recipes' order
    std::vector<std::thread> workers;  // last: joined before the rest is destroyed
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

std::vector<std::string> soundNames(const std::vector<SoundRecipe>& recipes) {
    std::vector<std::string> names;
    for (const SoundRecipe& recipe : recipes) {
        names.push_back(recipe.name);
    }
    return names;
}

SoundMaking registerSounds(AssetCatalogue& catalogue, std::vector<SoundRecipe> recipes, unsigned threads,
                           bool tellReadiness, bool held) {
    refuseDuplicates(recipes);
    const std::vector<std::string> names = soundNames(recipes);
    auto synthesis = std::make_shared<SynthesisQueue>(std::move(recipes), threads, held);
    for (std::size_t i = 0; i < names.size(); ++i) {
        AssetCatalogue::SoundReadyProbe ready;
        if (tellReadiness) {
            ready = [synthesis, i] { return synthesis->isMade(i); };
        }
        catalogue.registerSound(names[i], [synthesis, i] { return synthesis->sound(i); }, std::move(ready));
    }
    catalogue.setSoundKeeper({[synthesis](const std::vector<std::string>& wanted) { synthesis->prepare(wanted); },
                              [synthesis](const std::vector<std::string>& unwanted) { synthesis->release(unwanted); }});
    if (threads > 0) {
        return {{}, [synthesis] { synthesis->start(); }};
    }
    return {[synthesis] { return synthesis->makeNext(); }, [] {}};
}

}  // namespace qs

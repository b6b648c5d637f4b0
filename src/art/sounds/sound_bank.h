#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/sounds/sound_recipe.h"
#include "runtime/sound_data.h"

namespace qs {

// The synthesised sound assets, found by name ("SoundReeling").
class SoundBank {
public:
    // Synthesises every recipe, sharing the work among up to `threads` threads.
    // Throws std::invalid_argument when two recipes share a name.
    static SoundBank synthesize(const std::vector<SoundRecipe>& recipes, unsigned threads = 4);

    SoundDataPtr find(const std::string& name) const;  // null when there is no such sound
    std::vector<std::string> names() const;
    std::size_t size() const { return sounds.size(); }

private:
    std::map<std::string, SoundDataPtr> sounds;
};

}  // namespace qs

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/sounds/sound_recipe.h"

namespace qs {

class AssetCatalogue;

// Registers every recipe's sound in the catalogue under its asset name.
// Nothing is synthesised yet: a sound is made on up to `threads` worker
// threads once it is asked for, by name through the catalogue's
// prepareSounds (the lobby's at start, a game's as its page opens), by a
// readiness probe or by its first lookup, which waits for it; releaseSounds
// lets sounds go again. With no threads (a host without them) the caller
// makes them instead, with the function returned: each call makes the next
// sound, those asked for first, then the rest in the recipes' order (false
// once none is left); a lookup makes its own sound if it comes first. Throws
// std::invalid_argument when two recipes share a name.
//
// With `tellReadiness` the catalogue can say whether a sound is made yet, so
// that music starts once ready rather than holding up the event thread;
// without it every sound counts as ready and a look-up waits, which keeps a
// run on the manual clock the same on any machine.
//
// `held`, the threads make nothing until start is called (or a look-up would
// wait for them): the sounds asked for at start-up then do not take the
// processor from the first picture.
struct SoundMaking {
    std::function<bool()> makeNext;  // without threads: makes the next sound; empty with threads
    std::function<void()> start;     // lets held threads begin; nothing to do otherwise
};
SoundMaking registerSounds(AssetCatalogue& catalogue, std::vector<SoundRecipe> recipes, unsigned threads = 4,
                           bool tellReadiness = true, bool held = false);

// The asset names of a table's recipes, in its order.
std::vector<std::string> soundNames(const std::vector<SoundRecipe>& recipes);

}  // namespace qs

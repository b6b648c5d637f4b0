#pragma once

#include <functional>

#include <vector>

#include "art/sounds/sound_recipe.h"

namespace qs {

class AssetCatalogue;

// Registers every recipe's sound in the catalogue under its asset name and
// starts synthesising them at once, in the order given, on up to `threads`
// worker threads (all of them take a few hundred ms), so start-up goes on
// meanwhile. The first lookup of a sound not yet made waits for it. With no
// threads (a host without them) the caller makes them instead, with the
// function returned: each call makes the next sound not made yet (false
// once all are); a lookup makes its own sound if it comes first. Throws
// std::invalid_argument when two recipes share a name.
//
// With `tellReadiness` the catalogue can say whether a sound is made yet,
// so that music starts once ready rather than holding up the event
// thread; without it every sound counts as ready and a look-up waits,
// which keeps a run on the manual clock the same on any machine.
std::function<bool()> registerSounds(AssetCatalogue& catalogue, std::vector<SoundRecipe> recipes,
                                     unsigned threads = 4, bool tellReadiness = true);

}  // namespace qs

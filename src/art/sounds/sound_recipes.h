#pragma once

#include <vector>

#include "art/sounds/sound_recipe.h"

namespace qs {

// Recipe tables of the sounds that belong to no single game; each game's
// folder has its own (its registration's sounds()). A game's tables name its
// sounds by stem; each recipe is the asset "Sound" + stem, and a one-shot win
// sound is exactly as long as the game's timing table says it lasts.
std::vector<SoundRecipe> lobbySoundRecipes();
std::vector<SoundRecipe> sharedSoundRecipes();

}  // namespace qs

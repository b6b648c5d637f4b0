#pragma once

#include <vector>

#include "art/sounds/sound_recipe.h"

namespace qs {

// Recipe tables, one per group of sounds. A game's tables name its sounds by
// stem; each recipe here is the asset "Sound" + stem, and a one-shot win sound
// is exactly as long as the game's timing table says it lasts.
std::vector<SoundRecipe> lobbySoundRecipes();
std::vector<SoundRecipe> sharedSoundRecipes();
std::vector<SoundRecipe> ondaviraSoundRecipes();
std::vector<SoundRecipe> tombalethSoundRecipes();
std::vector<SoundRecipe> nautaroSoundRecipes();
std::vector<SoundRecipe> silvandroSoundRecipes();
std::vector<SoundRecipe> pirranoSoundRecipes();
std::vector<SoundRecipe> regaluneSoundRecipes();

// Every table above, in one list, the lobby's first: its music is wanted first.
std::vector<SoundRecipe> allSoundRecipes();

}  // namespace qs

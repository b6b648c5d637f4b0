#pragma once

#include "art/sounds/sound_recipe.h"

#include <vector>

namespace qs {

class AssetCatalogue;
class PageRegistry;

// Registers every slot game's artwork in the catalogue and its page in the
// registry, from the table of games.
void registerSlotGamePages(PageRegistry& registry, AssetCatalogue& catalogue);

// Every sound recipe: the lobby's first (its music is wanted first), the
// ones the games share, then each game's in the table's order.
std::vector<SoundRecipe> allSoundRecipes();

}  // namespace qs

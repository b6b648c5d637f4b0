/*
 * Collects the recipes of the lobby, the shared sounds and the games into one vector, calling each
 * table function in list order and moving its recipes across.
 */
#include "art/sounds/sound_recipes.h"

namespace qs {

std::vector<SoundRecipe> allSoundRecipes() {
    std::vector<SoundRecipe> recipes;
    for (auto table : {lobbySoundRecipes, sharedSoundRecipes, ondaviraSoundRecipes, tombalethSoundRecipes, nautaroSoundRecipes,
                       silvandroSoundRecipes, pirranoSoundRecipes, regaluneSoundRecipes}) {
        auto part = table();
        recipes.insert(recipes.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return recipes;
}

}  // namespace qs

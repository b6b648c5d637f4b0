/*
 * Feeds the table of game types into the page registry, the artwork catalogue and the list of
 * sound recipes, so a game in the table needs no extra line here. Registration builds each game's
 * recipes only to take their names.
 */
#include "slots/games/registry/page/slot_game_pages.h"

#include "art/sounds/register_sounds.h"
#include "art/sounds/sound_recipes.h"
#include "client/page_registry.h"
#include "runtime/asset_catalogue.h"
#include "slots/games/slot_game_table.h"

#include <iterator>

namespace qs {

void registerSlotGamePages(PageRegistry& registry, AssetCatalogue& catalogue) {
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        Game::registerArt(catalogue);
        registry.registerGame(Game::id, &Game::makePage, soundNames(Game::sounds()));
    });
}

std::vector<SoundRecipe> allSoundRecipes() {
    std::vector<SoundRecipe> recipes = lobbySoundRecipes();
    // Takes the list by value, so temporaries move in and their recipes are then moved, not
    // copied, into the result.
    auto add = [&recipes](std::vector<SoundRecipe> part) {
        recipes.insert(recipes.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    };
    add(sharedSoundRecipes());
    SlotGameTable::forEach([&](auto game) { add(decltype(game)::type::sounds()); });
    return recipes;
}

}  // namespace qs

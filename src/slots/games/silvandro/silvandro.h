#pragma once

#include "slots/games/silvandro/math/silvandro_exact.h"
#include "slots/games/silvandro/math/silvandro_math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qs {

class AssetCatalogue;
class GameClient;
class Page;
struct SlotPresentation;
struct SoundRecipe;

// Game 14: the forest; free games whose multiplier grows at every retrigger.
// Its registration in the table of games (slots/games/slot_game_table.h);
// each part is defined in the folder named beside it.
struct Silvandro {
    static constexpr int id = 14;
    static constexpr std::string_view word = "Silvandro";
    using State = SilvandroProperties;
    static constexpr auto math = &silvandroMath;                // math/
    static constexpr auto freeRound = &silvandroFreeRound;      // math/silvandro_exact.h
    static constexpr auto roundModel = &silvandroRoundModel;    // math/silvandro_exact.h
    static std::shared_ptr<Page> makePage(GameClient& client);  // page/silvandro_hooks.cpp
    static const SlotPresentation& presentation();              // page/silvandro_presentation.cpp
    // Registers Silvandro's artwork classes: "SilvandroPage" (the page, with the
    // two-part background background_mc.top_mc and bottom_mc, frame 1 the base
    // game and frame 2 the free games; the multiplier badge bonus_multi_mc; the
    // multiplication animation bonus_multi_animation_mc; the award message's
    // multi_txt and the end message's free_games_txt), "SilvandroSlot" (the
    // scatter's picture has the labels f0..f3: base game and free games, each a
    // still and a win animation), "SilvandroGamble", "SilvandroPayTable" and
    // "SilvandroInfo", and the artwork every slot page shares. The catalogue
    // must already hold the pictures of assets/ (silvandro/, ui/, cards/,
    // gamble/) and outlive every clip it makes.
    static void registerArt(AssetCatalogue& catalogue);         // art/silvandro_art.cpp
    static std::vector<SoundRecipe> sounds();                   // sounds/silvandro_sounds.cpp
};

}  // namespace qs

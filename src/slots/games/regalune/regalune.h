#pragma once

#include "slots/games/regalune/math/regalune_math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qs {

class AssetCatalogue;
class GameClient;
class Page;
struct SlotPresentation;
struct SoundRecipe;

// Game 69: the royal night.
// Its registration in the table of games (slots/games/slot_game_table.h);
// each part is defined in the folder named beside it.
struct Regalune {
    static constexpr int id = 69;
    static constexpr std::string_view word = "Regalune";
    using State = SlotGameProperties;
    static constexpr auto math = &regaluneMath;                 // math/
    static std::shared_ptr<Page> makePage(GameClient& client);  // page/regalune_hooks.cpp
    static const SlotPresentation& presentation();              // page/regalune_presentation.cpp
    // Registers Regalune's artwork classes: "RegalunePage" (the page, with its
    // running free-games win win_bonus_message_mc), "RegaluneSlot",
    // "RegaluneGamble", "RegalunePayTable" and "RegaluneInfo", and the artwork
    // every slot page shares. The catalogue must already hold the pictures of
    // assets/ (regalune/, ui/, cards/, gamble/) and outlive every clip it makes.
    static void registerArt(AssetCatalogue& catalogue);         // art/regalune_art.cpp
    static std::vector<SoundRecipe> sounds();                   // sounds/regalune_sounds.cpp
};

}  // namespace qs

#pragma once

#include "slots/games/nautaro/math/nautaro_math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qs {

class AssetCatalogue;
class GameClient;
class Page;
struct SlotPresentation;
struct SoundRecipe;

// Game 13: the deep sea; its scatters turn wild in free games.
// Its registration in the table of games (slots/games/slot_game_table.h);
// each part is defined in the folder named beside it.
struct Nautaro {
    static constexpr int id = 13;
    static constexpr std::string_view word = "Nautaro";
    using State = SlotGameProperties;
    static constexpr auto math = &nautaroMath;                  // math/
    static std::shared_ptr<Page> makePage(GameClient& client);  // page/nautaro_hooks.cpp
    static const SlotPresentation& presentation();              // page/nautaro_presentation.cpp
    // Registers Nautaro's artwork classes: "NautaroPage" (the page, with its
    // background_mc: frame 1 the base game, frame 2 the free games),
    // "NautaroSlot" (the symbols; the scatter's picture has the labels f1..f12,
    // a still and a win animation per scatter reel and mode), "NautaroGamble",
    // "NautaroPayTable" and "NautaroInfo", and the artwork every slot page
    // shares. The catalogue must already hold the pictures of assets/ (nautaro/,
    // ui/, cards/, gamble/) and outlive every clip it makes.
    static void registerArt(AssetCatalogue& catalogue);         // art/nautaro_art.cpp
    static std::vector<SoundRecipe> sounds();                   // sounds/nautaro_sounds.cpp
};

}  // namespace qs

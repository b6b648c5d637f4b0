#pragma once

#include "slots/games/pirrano/math/pirrano_exact.h"
#include "slots/games/pirrano/math/pirrano_math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qs {

class AssetCatalogue;
class GameClient;
class Page;
struct SlotPresentation;
struct SoundRecipe;

// Game 17: pirates, a ship and an island; pirates act as wilds and open chests.
// Its registration in the table of games (slots/games/slot_game_table.h);
// each part is defined in the folder named beside it.
struct Pirrano {
    static constexpr int id = 17;
    static constexpr std::string_view word = "Pirrano";
    using State = PirranoProperties;
    static constexpr auto math = &pirranoMath;                  // math/
    static constexpr auto freeRound = &pirranoFreeRound;        // math/pirrano_exact.h
    static constexpr auto roundModel = &pirranoRoundModel;      // math/pirrano_round_model.cpp
    static constexpr auto extraWinDraw = &pirranoChestDraw;     // math/
    static std::shared_ptr<Page> makePage(GameClient& client);  // page/pirrano_hooks.cpp
    static const SlotPresentation& presentation();              // page/pirrano_presentation.cpp
    // Registers Pirrano's artwork classes: "PirranoPage" (the page, with the
    // figures' layer pirates_mc.pirates_layer over the reels), "PirranoSlot"
    // (the symbols), "PirranoPirate" (a pirate in his boat), "PirranoGamble"
    // (the double-up panel), "PirranoPayTable" and "PirranoInfo" (the info
    // pages), and the artwork every slot page shares. The catalogue must already
    // hold the pictures of assets/ (pirrano/, ui/, cards/) and outlive every clip it makes.
    static void registerArt(AssetCatalogue& catalogue);         // art/pirrano_art.cpp
    static std::vector<SoundRecipe> sounds();                   // sounds/pirrano_sounds.cpp
};

}  // namespace qs

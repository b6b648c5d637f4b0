#pragma once

#include "slots/games/tombaleth/math/tombaleth_exact.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qs {

class AssetCatalogue;
class GameClient;
class Page;
struct SlotPresentation;
struct SoundRecipe;

// Game 18: the tomb; a book that is wild and scatter, and a bonus symbol that
// spreads in free games.
// Its registration in the table of games (slots/games/slot_game_table.h);
// each part is defined in the folder named beside it.
struct Tombaleth {
    static constexpr int id = 18;
    static constexpr std::string_view word = "Tombaleth";
    using State = TombalethProperties;
    static constexpr auto math = &tombalethMath;                // math/
    static constexpr auto freeRound = &tombalethFreeRound;      // math/tombaleth_exact.h
    static constexpr auto roundModel = &tombalethRoundModel;    // math/tombaleth_exact.h
    static std::shared_ptr<Page> makePage(GameClient& client);  // page/tombaleth_hooks.cpp
    static const SlotPresentation& presentation();              // page/tombaleth_presentation.cpp
    // Registers Tombaleth's artwork classes: "TombalethPage" (the page with the
    // book and the frame round the reels), "TombalethSlot" (the symbols),
    // "TombalethGamble", "TombalethPayTable" and "TombalethInfo", and the artwork
    // every slot page shares. The catalogue must already hold the pictures of
    // assets/ (tombaleth/, ui/, cards/, gamble/) and outlive every clip it makes.
    static void registerArt(AssetCatalogue& catalogue);         // art/tombaleth_art.cpp
    static std::vector<SoundRecipe> sounds();                   // sounds/tombaleth_sounds.cpp
};

}  // namespace qs

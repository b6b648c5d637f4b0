#pragma once

#include "slots/games/ondavira/math/ondavira_math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qs {

class AssetCatalogue;
class GameClient;
class Page;
struct SlotPresentation;
struct SoundRecipe;

// Game 1: the engine's rules and page exactly, on the sea. The client also
// opens its page for a game id it does not know.
// Its registration in the table of games (slots/games/slot_game_table.h);
// each part is defined in the folder named beside it.
struct Ondavira {
    static constexpr int id = 1;
    static constexpr std::string_view word = "Ondavira";
    using State = SlotGameProperties;
    static constexpr auto math = &ondaviraMath;                 // math/
    static std::shared_ptr<Page> makePage(GameClient& client);  // page/ondavira_page.cpp
    static const SlotPresentation& presentation();              // page/ondavira_presentation.cpp
    // Registers Ondavira's artwork classes: "OndaviraPage" (the page),
    // "OndaviraSlot" (the symbols), "OndaviraGamble" (the double-up panel),
    // "OndaviraPayTable" and "OndaviraInfo" (the info pages), and the artwork
    // every slot page shares. The catalogue must already hold the pictures of
    // assets/ (ondavira/, ui/, cards/, gamble/) and outlive every clip it makes.
    static void registerArt(AssetCatalogue& catalogue);         // art/ondavira_art.cpp
    static std::vector<SoundRecipe> sounds();                   // sounds/ondavira_sounds.cpp
};

}  // namespace qs

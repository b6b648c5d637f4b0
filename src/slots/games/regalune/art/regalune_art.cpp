/*
 * Registers the artwork factories of Regalune under the class names by which its clips are made.
 * The page, symbols, pay table and rules all draw on one shared look, which holds the colours,
 * texts and pay tables. The page factory takes the common slot page and adds a plaque for the free
 * games' running win.
 */
#include "slots/games/regalune/regalune.h"

#include "art/art_parts.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/engine/page/art/symbol_clip_art.h"
#include "slots/games/regalune/math/regalune_math.h"

namespace qs {

namespace {

constexpr Color moonSilver = rgb(0xe4dcff);

const SlotArtLook& regaluneLook() {
    // Built at the first call and kept for the whole run, so the factories can use it by
    // reference. The return is stored as a function and is computed only when called. The free
    // game counts and multipliers in the texts are plain words, so a change to the game's rules
    // must be repeated here by hand.
    static const SlotArtLook look{
        .tables = &regaluneTables(),
        .imageFolder = "regalune",
        .titleColour = rgb(0xf4e3a1),
        .glowColour = rgb(0xc9a8ff),
        .panelAccent = rgb(0xd2b6ff),
        .freeGamesWonText = "15 FREE GAMES, WINS TRIPLED",
        .freeGamesAgainText = "15 MORE FREE GAMES ADDED",
        .wildNote = "The full moon stands in for every symbol but the crystal ball. Wilds alone pay these amounts.",
        .scatterNote = "The crystal ball pays anywhere, times the lines played. 3 or more start free games.",
        .rules = {
            theGameRule,
            lineWinsRule,
            {"WILD", "The full moon stands in for every symbol except the crystal ball. A win completed with "
                     "a moon pays double. Moons alone pay their own amounts."},
            {"FREE GAMES", "The crystal ball pays anywhere on the screen. Three or more award 15 free games in "
                           "which every win is tripled; more crystal balls during them add 15 more."},
            doubleUpRule,
            fairPlayRule,
        },
        .theoreticalReturn = [] { return theoreticalReturn<Regalune>(); },
    };
    return look;
}

// The running win of the free games, on a plaque left of the title.
std::shared_ptr<MovieClip> makeFreeGamesWin(const AssetCatalogue& catalogue) {
    auto display = makeClip("win_bonus_message_mc", 1, 16, 34);
    display->mouseEnabled = false;
    display->addChild(makeText("", "FREE GAMES WIN", textStyle(12, moonSilver), 0, 0, 170, 16));
    display->addChild(makePicture(catalogue, "ui/slot/plaque_win", 0, 18, 170, 46));
    // Added after the plaque picture so that the amount lies on top of it.
    display->addChild(makeText("win_txt", "", textStyle(19, goldText), 40, 27, 122, 24));
    return display;
}

std::shared_ptr<MovieClip> makeRegalunePage(const AssetCatalogue& catalogue) {
    auto page = makeSlotPageArt(catalogue, regaluneLook());
    // Placed beneath the main bonus message, so that message covers the plaque where they overlap.
    // The common page must therefore be built first, with a child of that name.
    addChildBelow(*page, makeFreeGamesWin(catalogue), "main_bonus_message_mc");
    return page;
}

}  // namespace

void Regalune::registerArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    // Each factory copies this raw pointer and uses it whenever a clip is made, so the catalogue
    // must stay at the same address and alive for as long as the factories can run.
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("RegalunePage", [assets] { return makeRegalunePage(*assets); });
    catalogue.registerClip("RegaluneSlot", [assets] { return makeSymbolClip(*assets, regaluneLook()); });
    // The gamble panel takes no look, so changes to the colours above do not reach it.
    catalogue.registerClip("RegaluneGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("RegalunePayTable", [assets] { return makePayTablePageArt(*assets, regaluneLook()); });
    catalogue.registerClip("RegaluneInfo", [assets] { return makeRulesPageArt(*assets, regaluneLook()); });
}

}  // namespace qs

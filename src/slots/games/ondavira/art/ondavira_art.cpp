/*
 * Registers the lambdas that build this game's clips, all but the gamble panel from one shared
 * look. The look joins the game's tables to its colours and texts and is built on first use. The
 * slot, gamble and info names registered here are repeated in Ondavira::presentation(), so a
 * rename has to be made in both.
 */
#include "slots/games/ondavira/ondavira.h"

#include "runtime/asset_catalogue.h"
#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/engine/page/art/symbol_clip_art.h"
#include "slots/games/ondavira/math/ondavira_math.h"

namespace qs {

namespace {

const SlotArtLook& ondaviraLook() {
    // Fields not named here, such as the background and the scatter picture, keep the defaults of
    // SlotArtLook. The 15 free games and the tripling are written out as text and do not follow
    // the tables when those change.
    static const SlotArtLook look{
        .tables = &ondaviraTables(),
        .imageFolder = "ondavira",
        .titleColour = rgb(0xbff4ff),
        .glowColour = rgb(0x7ff0ff),
        .panelAccent = rgb(0x7fe3ff),
        .freeGamesWonText = "15 FREE GAMES, EVERY WIN TRIPLED",
        .freeGamesAgainText = "15 MORE FREE GAMES ADDED",
        .rules = {
            theGameRule,
            lineWinsRule,
            {"WILD", "The golden medallion stands in for every symbol except the nautilus. A win completed "
                     "with a wild pays double. Wilds alone pay their own amounts."},
            {"FREE GAMES", "The nautilus pays anywhere on the screen. Three or more award 15 free games in "
                           "which every win is tripled; more nautiluses during free games add 15 more."},
            doubleUpRule,
            fairPlayRule,
        },
        .theoreticalReturn = [] { return theoreticalReturn<Ondavira>(); },
    };
    return look;
}

}  // namespace

void Ondavira::registerArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    // Copied into each lambda, so a clip can still be built after this function has returned, as
    // long as the catalogue exists.
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("OndaviraPage", [assets] { return makeSlotPageArt(*assets, ondaviraLook()); });
    catalogue.registerClip("OndaviraSlot", [assets] { return makeSymbolClip(*assets, ondaviraLook()); });
    catalogue.registerClip("OndaviraGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("OndaviraPayTable", [assets] { return makePayTablePageArt(*assets, ondaviraLook()); });
    catalogue.registerClip("OndaviraInfo", [assets] { return makeRulesPageArt(*assets, ondaviraLook()); });
}

}  // namespace qs

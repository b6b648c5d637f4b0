#include "slots/games/ondavira/art/ondavira_art.h"

#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/engine/page/art/symbol_clip_art.h"
#include "slots/games/ondavira/math/ondavira_math.h"

namespace qs {

namespace {

const SlotArtLook& ondaviraLook() {
    static const SlotArtLook look{
        .tables = &ondaviraTables(),
        .imageFolder = "ondavira",
        .title = "ONDAVIRA",
        .titleColour = rgb(0xbff4ff),
        .glowColour = rgb(0x7ff0ff),
        .panelAccent = rgb(0x7fe3ff),
        .freeGamesWonText = "15 FREE GAMES, EVERY WIN TRIPLED",
        .freeGamesAgainText = "15 MORE FREE GAMES ADDED",
        .rules = {
            {"THE GAME", "Five reels, three rows and up to nine pay lines. Choose how many lines to play "
                         "(1, 3, 5, 7 or 9) and the bet per line, then press START. Hold START to play by itself; "
                         "press START again to stop."},
            {"LINE WINS", "A line pays for matching symbols from the leftmost reel, as the pay table shows, "
                          "times the bet per line. Only the best win of each line is paid."},
            {"WILD", "The golden medallion stands in for every symbol except the nautilus. A win completed "
                     "with a wild pays double. Wilds alone pay their own amounts."},
            {"FREE GAMES", "The nautilus pays anywhere on the screen. Three or more award 15 free games in "
                           "which every win is tripled; more nautiluses during free games add 15 more."},
            {"DOUBLE UP", "After a win, press GAMBLE and pick red or black. A right guess doubles the win, "
                          "a wrong one loses it. Up to five doublings per win; START takes the win."},
            {"FAIR PLAY", "Every outcome is decided when the reels start. A malfunction voids all pays and plays."},
        },
    };
    return look;
}

}  // namespace

void registerOndaviraArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("OndaviraPage", [assets] { return makeSlotPageArt(*assets, ondaviraLook()); });
    catalogue.registerClip("OndaviraSlot", [assets] { return makeSymbolClip(*assets, ondaviraLook()); });
    catalogue.registerClip("OndaviraGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("OndaviraPayTable", [assets] { return makePayTablePageArt(*assets, ondaviraLook()); });
    catalogue.registerClip("OndaviraInfo", [assets] { return makeRulesPageArt(*assets, ondaviraLook()); });
}

}  // namespace qs

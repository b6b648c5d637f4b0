/*
 * Registers the lambdas that build this game's clips and adds to the engine's slot page a layer
 * for the pirates. One look, built on first use, supplies the tables, colours and texts to every
 * clip except the gamble panel. The symbols, the pirate and the pay table come from the game's own
 * builders, while the page, the gamble panel and the rules page start from the engine's.
 */
#include "slots/games/pirrano/pirrano.h"

#include "art/art_parts.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/engine/page/reel_geometry.h"
#include "slots/games/pirrano/art/pirrano_info_art.h"
#include "slots/games/pirrano/art/pirrano_pirate_art.h"
#include "slots/games/pirrano/art/pirrano_symbol_art.h"
#include "slots/games/pirrano/math/pirrano_math.h"

namespace qs {

namespace {

const SlotArtLook& pirranoLook() {
    // The award of 10 free games is spelled out in four places: the prompt, the won text, the
    // again text and the ship and island rule. They are plain strings, so a change to the award
    // has to reach all of them.
    static const SlotArtLook look{
        .tables = &pirranoTables(),
        .imageFolder = "pirrano",
        .titleColour = rgb(0xffd27a),
        .glowColour = rgb(0xffc14a),
        .panelAccent = rgb(0xff9a5a),
        .freeGamesPrompt = "10 FREE GAMES WON!",
        .pressKeyPrompt = "PRESS ANY BUTTON TO SET SAIL",
        .freeGamesWonTitle = "FREE GAMES WON!",
        .freeGamesWonText = "10 FREE GAMES, PIRATES ABOARD",
        .freeGamesOverTitle = "FREE GAMES OVER",
        .freeGamesOverText = "THE CREW BRINGS HOME",
        .freeGamesAgainTitle = "MORE FREE GAMES!",
        .freeGamesAgainText = "10 MORE FREE GAMES ADDED",
        .rules = {
            theGameRule,
            {"SHIP AND ISLAND", "The ship shows only on the first reel, the island only on the last. Together they "
                                "pay 5 times the total bet and award 10 free games, in free games too."},
            {"PIRATES", "In free games every ship sends out a pirate in his boat; at each free game he rows one reel "
                        "right until he leaves the reels. His place and the ship count as the wild on every line."},
            {"CHESTS", "A pirate or the ship opens every chest on the eight places around him and on his own. "
                       "Each chest pays from 2 to 50 times the total bet."},
            {"SHARKS", "Sharks swim in free games only. A shark that lands where a pirate stands eats him: that "
                       "place is no wild and opens no chest."},
            doubleUpRule,
        },
        .theoreticalReturn = [] { return theoreticalReturn<Pirrano>(); },
    };
    return look;
}

// The figures' layer, right above the reels and clipped to their window.
std::shared_ptr<MovieClip> makePirranoPage(const AssetCatalogue& catalogue) {
    auto page = makeSlotPageArt(catalogue, pirranoLook());
    // The reels' clip serves twice: its position places the new layer, and its place among the
    // page's children decides the depth.
    DisplayObject* reels = page->getChildByName("slots_mc");
    const auto& children = page->childList();
    std::size_t index = 0;
    // Children are drawn in list order, so the reels' index is needed to put the figures directly
    // above them. The list is only read here; the insertion comes after the search, so the index
    // found still holds.
    while (index < children.size() && children[index].get() != reels) {
        ++index;
    }
    // Taking over the reels' x and y makes point 0, 0 inside this clip the top left corner of the
    // reels, so figures can be placed in reel coordinates.
    auto pirates = makeLayer("pirates_mc", reels ? reels->x : 0, reels ? reels->y : 0);
    pirates->mouseEnabled = false;
    auto layer = makeLayer("pirates_layer");
    // The outer clip carries the position and this inner one the clipping, so the rectangle starts
    // at 0, 0. Its size comes from reelGeometry and follows the window if that changes; a boat
    // rowing past the edge is cut off there.
    layer->clipRect = RectF{0, 0, static_cast<double>(reelGeometry.windowWidth()),
                            static_cast<double>(reelGeometry.windowHeight())};
    pirates->addChild(layer);
    // With the reels at index 3, the pirates go in at 4 and whatever stood at 4 moves to 5, so it
    // still covers the figures.
    page->addChildAt(pirates, index + 1);
    return page;
}

}  // namespace

void Pirrano::registerArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    // The lambdas hold this pointer by value and use it each time they build a clip, so the
    // catalogue must stay at the same address.
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("PirranoPage", [assets] { return makePirranoPage(*assets); });
    catalogue.registerClip("PirranoSlot", [assets] { return makePirranoSlot(*assets, pirranoLook()); });
    catalogue.registerClip("PirranoPirate", [assets] { return makePirranoPirate(*assets, pirranoLook()); });
    catalogue.registerClip("PirranoGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("PirranoPayTable", [assets] { return makePirranoPayTable(*assets, pirranoLook()); });
    catalogue.registerClip("PirranoInfo", [assets] { return makeRulesPageArt(*assets, pirranoLook()); });
}

}  // namespace qs

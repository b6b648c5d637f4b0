/*
 * Registers one clip-building lambda for each artwork name of this game. The page, the symbols,
 * the pay table and the rules page share one look, built on first use, which ties the game's
 * tables to its colours and texts. Apart from NautaroPage, the names are repeated in
 * Nautaro::presentation(), and NautaroHooks picks the frames and labels laid out here, so these
 * places have to change together.
 */
#include "slots/games/nautaro/nautaro.h"

#include "art/art_parts.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/engine/page/art/scatter_states_art.h"
#include "slots/games/nautaro/math/nautaro_math.h"

namespace qs {

namespace {

// The clip's name and frame numbers are a contract with NautaroHooks::showFreeGamesBackground,
// which looks up background_mc and stops it on frame 1 or 2. Each picture spans a single frame, so
// the two are not shown together.
std::shared_ptr<MovieClip> makeBackground(const AssetCatalogue& catalogue) {
    auto background = makeClip("background_mc", 2);
    background->mouseEnabled = false;
    background->addTimelineChild(makePicture(catalogue, "nautaro/background", 0, 0), 1, 1);
    background->addTimelineChild(makePicture(catalogue, "nautaro/background_free", 0, 0), 2, 2);
    return background;
}

const SlotArtLook& nautaroLook() {
    // A function-local static is built once and lives until the program ends, so callers may keep
    // the reference. The numbers in the texts are plain strings: a change to the free games or to
    // the scatter reels has to be repeated here by hand.
    static const SlotArtLook look{
        .tables = &nautaroTables(),
        .imageFolder = "nautaro",
        .titleColour = rgb(0xaef6ff),
        .glowColour = rgb(0x4fe6ff),
        .panelAccent = rgb(0x6ff0e0),
        .background = [](const AssetCatalogue& catalogue) -> DisplayObjectPtr { return makeBackground(catalogue); },
        .scatterImage = "nautaro/scatter_reel2",
        .freeGamesWonText = "10 FREE GAMES, WILD TREASURES",
        .freeGamesAgainText = "10 MORE FREE GAMES ADDED",
        .wildNote = "The porthole stands in for every symbol. Wilds alone pay these amounts.",
        .scatterNote = "Treasures land on reels 1, 3 and 5. One on each starts 10 free games.",
        .rules = {
            theGameRule,
            lineWinsRule,
            {"WILD", "The brass porthole stands in for every symbol. A win completed with portholes pays the "
                     "symbol's own amount. Portholes alone pay their own amounts."},
            {"TREASURES AND FREE GAMES", "Treasures land only on reels 1, 3 and 5 and pay nothing. One on each "
                                         "awards 10 free games, where they count as wilds; three again add 10 more."},
            doubleUpRule,
            fairPlayRule,
        },
        .theoreticalReturn = [] { return theoreticalReturn<Nautaro>(); },
    };
    return look;
}

// One picture per scatter reel and mode, in the order of their labels.
std::shared_ptr<MovieClip> makeNautaroSymbols(const AssetCatalogue& catalogue) {
    // The order must match the arithmetic in NautaroHooks::scatterLabel. Each picture takes two
    // labels, the still and then the win, so index 3, reel 2 in free games, has f7 and f8;
    // scatterLabel reaches the same f7 as 4 + 2 + 1.
    const std::vector<std::string> scatters{
        "nautaro/scatter_reel0", "nautaro/scatter_reel0_free", "nautaro/scatter_reel2",
        "nautaro/scatter_reel2_free", "nautaro/scatter_reel4", "nautaro/scatter_reel4_free",
    };
    return makeSymbolClipWithScatter(catalogue, nautaroLook(),
                                     makeScatterStates(catalogue, nautaroLook(), scatters, 1));
}

}  // namespace

void Nautaro::registerArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    // The lambdas copy this pointer rather than the catalogue, so they outlast this call but read
    // the same catalogue, including pictures added to it later.
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("NautaroPage", [assets] { return makeSlotPageArt(*assets, nautaroLook()); });
    catalogue.registerClip("NautaroSlot", [assets] { return makeNautaroSymbols(*assets); });
    catalogue.registerClip("NautaroGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("NautaroPayTable", [assets] { return makePayTablePageArt(*assets, nautaroLook()); });
    catalogue.registerClip("NautaroInfo", [assets] { return makeRulesPageArt(*assets, nautaroLook()); });
}

}  // namespace qs

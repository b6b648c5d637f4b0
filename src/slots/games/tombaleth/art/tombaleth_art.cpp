#include "slots/games/tombaleth/tombaleth.h"

#include "runtime/asset_catalogue.h"
#include "runtime/shape.h"
#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/games/tombaleth/art/tombaleth_art_parts.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"

namespace qs {

namespace {

const SlotArtLook& tombalethLook() {
    static const SlotArtLook look{
        .tables = &tombalethTables(),
        .imageFolder = "tombaleth",
        .titleColour = rgb(0xffe08a),
        .glowColour = rgb(0xffc94a),
        .panelAccent = tombTurquoise,
        .freeGamesPrompt = "THE BOOK AWAKENS...",
        .pressKeyPrompt = "PRESS ANY BUTTON TO ENTER THE TOMB",
        .freeGamesWonTitle = "10 FREE GAMES",
        .freeGamesWonText = "THE BOOK PICKS A SYMBOL",
        .freeGamesOverTitle = "THE TOMB CLOSES",
        .freeGamesOverText = "FREE GAMES TOTAL WIN",
        .freeGamesAgainTitle = "10 MORE FREE GAMES",
        .freeGamesAgainText = "THE SYMBOL STAYS",
        .rules = {
            theGameRule,
            lineWinsRule,
            {"THE BOOK", "The book stands in for every symbol on a line; a line of books alone pays as the pharaoh. "
                         "Books also pay anywhere on the screen, times the lines played."},
            {"FREE GAMES", "Three or more books award 10 free games. The book opens and chooses one symbol: the bonus "
                           "symbol of the whole round. Three more books during free games add 10 more."},
            {"THE BONUS SYMBOL", "In free games it lands marked. On three reels (two for the scarab, ankh, eye and "
                                 "pharaoh), wherever they stand, it fills them and pays on every played line."},
            doubleUpRule,
        },
        .theoreticalReturn = [] { return theoreticalReturn<Tombaleth>(); },
    };
    return look;
}

// Puts a child in under a named one of the page.
void addBelow(MovieClip& page, DisplayObjectPtr child, std::string_view above) {
    const DisplayObject* upper = page.find(above);
    const auto& children = page.childList();
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index].get() == upper) {
            page.addChildAt(std::move(child), index);
            return;
        }
    }
    page.addChild(std::move(child));
}

// A lapis cartouche under the title and the win being shown, so that both
// read clearly over the gold of the hall.
DisplayObjectPtr makeTitlePlaque() {
    auto plaque = std::make_shared<Shape>();
    plaque->roundRect(240, 14, 320, 80, 36,
                      Fill::linear({{0, Color{28, 40, 110, 225}}, {0.6, Color{12, 18, 60, 235}},
                                    {1, Color{6, 8, 30, 235}}}),
                      {tombGold, 2.5});
    plaque->roundRect(246, 20, 308, 68, 30, Fill::none(), {Color{79, 224, 208, 120}, 1.2});
    plaque->mouseEnabled = false;
    return plaque;
}

// The shared page with the frame round the reels over its reel frame, the
// free-games message small over the top of the reels and the book under it,
// opening over the rest of the reels.
MovieClipPtr makeTombalethPage(const AssetCatalogue& catalogue) {
    MovieClipPtr page = makeSlotPageArt(catalogue, tombalethLook());
    addBelow(*page, makeTombalethFrame(), "lines_win_mc");
    addBelow(*page, makeTitlePlaque(), "background_mc");  // the winged sun of the frame goes over it
    addBelow(*page, makeTombalethBookClip(catalogue), "main_bonus_message_mc");
    if (DisplayObject* message = page->find("main_bonus_message_mc")) {
        message->scaleX = 0.6;
        message->scaleY = 0.6;
        message->x = 250;
        message->y = 96;  // under the title's plaque
    }
    return page;
}

}  // namespace

void Tombaleth::registerArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("TombalethPage", [assets] { return makeTombalethPage(*assets); });
    catalogue.registerClip("TombalethSlot", [assets] { return makeTombalethSymbolClip(*assets, tombalethLook()); });
    catalogue.registerClip("TombalethGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("TombalethPayTable", [assets] { return makeTombalethPayTable(*assets, tombalethLook()); });
    catalogue.registerClip("TombalethInfo", [assets] { return makeRulesPageArt(*assets, tombalethLook()); });
}

}  // namespace qs

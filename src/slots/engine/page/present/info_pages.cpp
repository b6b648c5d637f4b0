/*
 * Builds the info pages on demand and slides one in from above. open() clears the layer, puts a
 * fresh copy of the page before underneath and starts a 20 ms timer; each tick moves the new page
 * down until it stands at zero, when the timer ends and the caller's callback runs. close()
 * discards both pages.
 */
#include "slots/engine/page/present/info_pages.h"

#include "client/money_text.h"

#include "client/game_client.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/pay_table_page.h"
#include "slots/engine/page/art/history_page_art.h"
#include "slots/engine/page/reel_geometry.h"
#include "slots/engine/page/slot_scene.h"

#include <cmath>

namespace qs {

int InfoPages::count() const { return static_cast<int>(scene.presentation().infoPagesClass.size()) + 1; }

// The game's own pages, then the history of its rounds.
std::shared_ptr<MovieClip> InfoPages::make(int index) const {
    const SlotPresentation& presentation = scene.presentation();
    GameClient& client = scene.client();
    // With three classes listed, count() is 4: indexes 0 to 2 come from the list and 3 is the
    // history, so at() is not asked beyond the list.
    const bool history = index == count() - 1;
    auto page = history ? HistoryPageArt::make(client.catalogue(), presentation.slotClass, reelGeometry.slotHeight,
                                               client.terminal().history.of(scene.tables().gameId))
                        : client.catalogue().createAs<MovieClip>(presentation.infoPagesClass.at(index));
    // The first page is the pay table, filled with the present bet.
    if (index == 0) {
        fillPayTable(*page);
    }
    if (auto* prompt = page->findAs<TextField>("next_txt")) {
        const char* back = client.hasKeyboard() ? "PRESS INFO OR ESCAPE TO RETURN TO THE GAME"
                                                : "PRESS INFO TO RETURN TO THE GAME";
        prompt->setText(history ? back : "PRESS INFO FOR THE NEXT PAGE");
    }
    return page;
}

void InfoPages::fillPayTable(MovieClip& page) const {
    const SlotGameProperties& game = scene.game();
    for (const PayTableField& field : payTableFields(scene.tables(), game.betPerLine, game.lines)) {
        ClientPage::partIn<TextField>(&page, field.name).setText(creditsAmount(field.value));
    }
}

void InfoPages::open(int index, std::function<void()> shown) {
    whenShown = std::move(shown);
    close();
    auto& layer = scene.partAs<Container>("pay_table_layer_mc");
    if (index != 0) {
        previousPage = make(index - 1);
        layer.addChild(previousPage);
    }
    currentPage = make(index);
    currentPage->y = -Page::designHeight;
    layer.addChild(currentPage);
    slideFrame = 0;
    scene.every(scene.names().infoPageAnimation, 20, [this] { slideStep(); });
}

void InfoPages::slideStep() {
    const int total = scene.presentation().infoPageAnimationTotalFrames;
    if (slideFrame < total) {
        ++slideFrame;
        // With 10 frames, step 5 leaves the page half its height above its place and step 10
        // brings it to zero; the eleventh tick finishes the slide.
        currentPage->y = -std::round(Page::designHeight * (total - slideFrame) / total);
        return;
    }
    currentPage->y = 0;
    // The timer goes before the callback runs, so no further step follows it.
    scene.cancelInterval(scene.names().infoPageAnimation);
    slideFrame = 0;
    whenShown();
}

void InfoPages::close() {
    ClientPage::discard(previousPage);
    ClientPage::discard(currentPage);
}

}  // namespace qs

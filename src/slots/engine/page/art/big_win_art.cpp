/*
 * Stacks the celebration back to front, so that the coins fall between the burst and the plaque.
 * The amount and the title's frame are left for the page to set through the child names; the art
 * holds only the starting state.
 */
#include "slots/engine/page/art/big_win_art.h"

#include <string>

#include "art/art_parts.h"

namespace qs {

std::shared_ptr<MovieClip> makeBigWinArt(const AssetCatalogue& catalogue) {
    auto overlay = makeClip("big_win_mc", 1);
    auto dim = std::make_shared<Shape>();
    dim->rect(0, 0, 800, 600, Fill::solid(Color{4, 2, 14, 170}));
    overlay->addChild(dim);
    auto burst = makePicture(catalogue, "ui/slot/big_win_burst", 100, 20, 600, 600);
    burst->name = "burst_mc";
    overlay->addChild(burst);
    overlay->addChild(makeLayer("coins_mc"));
    // A coin starts at y -60 and is 44 high, so its lower edge is at -16, out of sight above the
    // page.
    for (int coin = 0; coin < bigWinCoins; ++coin) {
        auto picture = makePicture(catalogue, "ui/slot/big_win_coin", 0, -60, 44, 44);
        picture->name = "coin" + std::to_string(coin) + "_mc";
        // The layer is found by name, so it must be added as coins_mc before this loop.
        dynamic_cast<Container*>(overlay->getChildByName("coins_mc"))->addChild(picture);
    }
    auto plaque = makePicture(catalogue, "ui/slot/big_win_plaque", 140, 210, 520, 200);
    plaque->covers = true;  // what lies under the plaque is hidden, not overlapped
    overlay->addChild(plaque);
    auto title = makeClip("title_mc", 3);
    const TextStyle titleStyle{.size = 54, .color = goldText, .bold = true, .align = TextAlign::center,
                               .shadow = Color{40, 10, 0, 255}};
    // One text per frame: the clip's 3 frames must match the number of titles in the list.
    int frame = 1;
    for (const char* text : {"BIG WIN", "MEGA WIN", "EPIC WIN"}) {
        title->addTimelineChild(makeText("title_txt", text, titleStyle, 160, 238, 480, 66), frame, frame);
        ++frame;
    }
    overlay->addChild(title);
    overlay->addChild(makeText("win_txt", "0", textStyle(44, creamText), 170, 326, 460, 54));
    overlay->visible = false;
    overlay->mouseEnabled = false;
    return overlay;
}

}  // namespace qs

/*
 * Builds the double-up panel as a tree of named clips, buttons and texts without any game logic:
 * the amounts start empty, and a drawn card is shown by moving clips to frames from outside. A
 * card number 0 to 3 indexes the two picture tables, and both the big card and the history icons
 * derive their frames from it. The one motion built in here is the card back's loop.
 */
#include "slots/engine/page/art/gamble_panel_art.h"

#include "art/art_parts.h"
#include "runtime/stage.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qs {

namespace {

// The panel covers the reel frame at (100, 90); places are the panel's own.
constexpr double panelX = 100;
constexpr double panelY = 90;
constexpr int backFrames = 40;

// Both tables share one order, red suits at 0 and 1 and black at 2 and 3; reordering just one
// would make the history show another suit than the card did.
constexpr std::array<const char*, 4> cardFaces{"cards/diamonds", "cards/hearts", "cards/clubs", "cards/spades"};
constexpr std::array<const char*, 4> cardIcons{"cards/icon_diamonds", "cards/icon_hearts", "cards/icon_clubs",
                                               "cards/icon_spades"};

// The card back waiting for a choice: it breathes and a gold gleam sweeps it.
std::shared_ptr<MovieClip> makeCardBack(const AssetCatalogue& catalogue) {
    auto back = makeClip("back_mc", backFrames);
    auto card = makePicture(catalogue, "cards/back", 0, 0);
    auto gleam = std::make_shared<Shape>();
    gleam->roundRect(0, 0, 140, 196, 10, Fill::none(), {rgb(0xfff4c2), 4});
    back->addChild(card);
    back->addChild(gleam);
    back->addFrameAnimator([card, gleam](int frame) {
        // One cosine wave per loop: frame 1 gives 0, frame 21 gives 1 (scale 1.04, gleam alpha
        // 0.9) and frame 40 is almost back at 0, so the jump to frame 1 does not show. With
        // reduced motion the wave rests at 0.5. Both parts scale about (70, 98), the middle of the
        // 140 x 196 card, and so stay aligned.
        const double wave =
            isMotionReduced(*gleam) ? 0.5 : (1 - std::cos((frame - 1) * 2 * std::numbers::pi / backFrames)) / 2;
        scaleAbout(*card, 1 + 0.04 * wave, 70, 98, 140, 196);
        scaleAbout(*gleam, 1 + 0.04 * wave, 70, 98, 140, 196);
        gleam->alpha = 0.15 + 0.75 * wave;
    });
    // Loops the clip; the plain pointer keeps the clip from owning itself through its own script.
    back->addFrameScript(backFrames, [raw = back.get()] { raw->gotoAndPlay(1); });
    return back;
}

std::shared_ptr<MovieClip> makeCard(const AssetCatalogue& catalogue) {
    auto card = makeClip("card_mc", 5, panelX + 230, panelY + 30);
    card->addTimelineChild(makeCardBack(catalogue), 1, 1);
    for (int face = 0; face < 4; ++face) {
        card->addTimelineChild(makePicture(catalogue, cardFaces[face], 0, 0), face + 2, face + 2);
    }
    card->mouseEnabled = false;
    return card;
}

std::shared_ptr<Container> makeColourButton(const AssetCatalogue& catalogue, const std::string& name,
                                            const std::string& image, double x) {
    auto button = makeLayer(name, panelX + x, panelY + 140);
    button->addChild(makePicture(catalogue, image, 0, 0));
    return button;
}

std::shared_ptr<MovieClip> makeHistoryIcon(const AssetCatalogue& catalogue, int index) {
    // Icons stand 46 apart, so icon 5 is at x = 100 + 164 + 230 = 494.
    auto icon = makeClip("card_icon_" + std::to_string(index), 4, panelX + 164 + 46 * index, panelY + 268);
    for (int card = 0; card < 4; ++card) {
        icon->addTimelineChild(makePicture(catalogue, cardIcons[card], 0, 0), card + 1, card + 1);
    }
    icon->mouseEnabled = false;
    return icon;
}

}  // namespace

std::shared_ptr<MovieClip> makeGamblePanelArt(const AssetCatalogue& catalogue) {
    auto panel = makeClip("", 1);
    auto felt = makePicture(catalogue, "ui/slot/gamble_panel", panelX, panelY);
    felt->covers = true;
    panel->addChild(felt);
    const TextStyle label = textStyle(12, creamText);
    panel->addChild(makeText("", "YOUR WIN", label, panelX + 34, panelY + 94, 160, 16));
    panel->addChild(makeText("", "A RIGHT GUESS PAYS", label, panelX + 406, panelY + 94, 160, 16));
    panel->addChild(makeText("gamble_amount_txt", "", textStyle(21, goldText), panelX + 34, panelY + 55, 160, 26));
    panel->addChild(makeText("gamble_win_txt", "", textStyle(21, goldText), panelX + 406, panelY + 55, 160, 26));
    panel->addChild(makeText("", "RED", label, panelX + 59, panelY + 204, 110, 16));
    panel->addChild(makeText("", "BLACK", label, panelX + 431, panelY + 204, 110, 16));
    panel->addChild(makeText("", "LAST CARDS", label, panelX + 40, panelY + 280, 116, 16));
    panel->addChild(makeCard(catalogue));
    panel->addChild(makeColourButton(catalogue, "red_btn", "gamble/btn_red", 59));
    panel->addChild(makeColourButton(catalogue, "black_btn", "gamble/btn_black", 431));
    for (const auto& [name, x] : {std::pair{"select_red_mc", 53.0}, std::pair{"select_black_mc", 425.0}}) {
        auto mark = makeClip(name, 1, panelX + x, panelY + 134);
        mark->addChild(makePicture(catalogue, "gamble/mark_frame", 0, 0));
        // The mark starts 6 px left of and above its button and is added after it, so it lies on
        // top; without this it would take the button's clicks.
        mark->mouseEnabled = false;
        panel->addChild(mark);
    }
    for (int index = 0; index < 6; ++index) {
        panel->addChild(makeHistoryIcon(catalogue, index));
    }
    return panel;
}

}  // namespace qs

/*
 * Runs the red-or-black gamble panel over the reels. open() builds the panel and parks its layer
 * one panel width to the right; slideStep() then moves it in on an interval and calls the callback
 * given to open(). showChoice(), showOutcome() and ready() work on that same clip, so they need an
 * open panel. Amounts and icons come from the game state, which must hold the new result before
 * showOutcome() is called.
 */
#include "slots/engine/page/present/double_up_panel.h"

#include "client/money_text.h"
#include "client/game_client.h"
#include "client/panel_codes.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_scene.h"

#include <cmath>

namespace qs {

namespace {

void setVisible(MovieClip& panel, std::string_view path, bool shown) { ClientPage::partIn(&panel, path).visible = shown; }

void setPanelText(MovieClip& panel, std::string_view path, const std::string& text) {
    ClientPage::partIn<TextField>(&panel, path).setText(text);
}

}  // namespace

void DoubleUpPanel::open(std::function<void()> opened) {
    whenOpened = std::move(opened);
    // Drops a panel left from before. It also shows the line markers again, so they must be hidden
    // after this call.
    close();
    auto& layer = scene.partAs<Container>("gamble_layer_mc");
    gambleMc = scene.client().catalogue().createAs<MovieClip>(scene.presentation().gambleClass);
    setVisible(*gambleMc, "card_mc", false);
    setVisible(*gambleMc, "select_red_mc", false);
    setVisible(*gambleMc, "select_black_mc", false);
    showAmounts();
    for (const auto& button : {std::pair{"red_btn", panel::red}, std::pair{"black_btn", panel::black}}) {
        DisplayObject& target = ClientPage::partIn(gambleMc.get(), button.first);
        target.buttonMode = true;
        // A click feeds the same kind of code as a panel button, so the choice takes the scene's
        // input path.
        target.onClick = [this, code = button.second] { scene.feed(code); };
    }
    showIcons();
    showCardBack();
    wins.stopAnimations();
    // The panel covers the reels; the line markers beside them would peek out.
    scene.show("lines_bet_mc", false);
    layer.addChild(gambleMc);
    // The right edge of the panel's bounds, used as the slide distance so that the panel starts
    // fully shifted out.
    panelWidth = gambleMc->bounds().x + gambleMc->bounds().width;
    layer.x = panelWidth;
    scene.removeAllSounds();
    scene.playSound("SoundShowGamble");
    slideFrame = 0;
    scene.every(scene.names().showGambleAnimation, 20, [this] { slideStep(); });
}

void DoubleUpPanel::slideStep() {
    const int total = scene.presentation().gambleAnnimationTotalFrames;
    if (slideFrame < total) {
        ++slideFrame;
        // With a width of 600 and 10 frames, the first step puts the layer at 540 and the tenth at
        // 0; the call after that finishes the slide.
        scene.part("gamble_layer_mc").x = std::round(panelWidth * (total - slideFrame) / total);
        return;
    }
    scene.cancelInterval(scene.names().showGambleAnimation);
    scene.showMessageFrame(gamblePromptFrame);
    scene.removeAllSounds();
    scene.loopSound("SoundChangeCard");
    if (gambleMc) {
        // The card was hidden in open() and appears only once the panel stands still.
        setVisible(*gambleMc, "card_mc", true);
    }
    scene.part("gamble_layer_mc").x = 0;
    slideFrame = 0;
    whenOpened();
}

void DoubleUpPanel::showChoice(int colour) {
    setVisible(*gambleMc, "card_mc", false);
    // Colour 0 marks red and 1 black; another value marks neither.
    setVisible(*gambleMc, "select_red_mc", colour == 0);
    setVisible(*gambleMc, "select_black_mc", colour == 1);
}

void DoubleUpPanel::showOutcome(const DoubleUpOutcome& outcome) {
    auto& cardMc = ClientPage::partIn<MovieClip>(gambleMc.get(), "card_mc");
    // Frame 1 is the card back, so card 0 is on frame 2.
    cardMc.gotoAndStop(outcome.card + 2);
    cardMc.visible = true;
    showAmounts();
    scene.showWin(outcome.won ? WinPlaque::win : WinPlaque::none, scene.game().paid());
    showIcons();
    if (outcome.won) {
        // The game's gamble counter picks the sound: a value of 2 plays SoundGambleWin2.
        scene.playSound("SoundGambleWin" + std::to_string(scene.game().gamble));
    }
}

void DoubleUpPanel::ready() {
    setVisible(*gambleMc, "select_red_mc", false);
    setVisible(*gambleMc, "select_black_mc", false);
    // Turns the card shown by showOutcome() face down again for the next choice.
    showCardBack();
    scene.removeAllSounds();
    scene.loopSound("SoundChangeCard");
}

void DoubleUpPanel::close() {
    scene.show("lines_bet_mc", true);
    ClientPage::discard(gambleMc);
}

void DoubleUpPanel::showAmounts() {
    const Money paid = scene.game().paid();
    // The first text is what a win would bring, the second the stake: 80 and 40 for a paid win of
    // 40.
    setPanelText(*gambleMc, "gamble_win_txt", creditsAmount(paid * 2));
    setPanelText(*gambleMc, "gamble_amount_txt", creditsAmount(paid));
}

void DoubleUpPanel::showCardBack() {
    if (!gambleMc) {
        return;
    }
    auto& card = ClientPage::partIn<MovieClip>(gambleMc.get(), "card_mc");
    card.gotoAndStop(1);
    if (card.numChildren() > 0) {
        if (auto* back = dynamic_cast<MovieClip*>(card.childAt(0))) {
            // The back is a clip with its own timeline, which has to be started separately from
            // the card's frame.
            back->gotoAndPlay(1);
        }
    }
}

void DoubleUpPanel::showIcons() {
    if (!gambleMc) {
        return;
    }
    const auto& icons = scene.game().gambleIcons;
    for (std::size_t index = 0; index < icons.size(); ++index) {
        // Icon values start at 0 and frames at 1. The panel needs a card_icon part for each entry
        // in the list.
        ClientPage::partIn<MovieClip>(gambleMc.get(), "card_icon_" + std::to_string(index)).gotoAndStop(icons[index] + 1);
    }
}

}  // namespace qs

/*
 * Plays the double-up on a panel that slides in over the reels. showGamble builds the panel and
 * showGambleAnimation moves it in, after which gambleStatus lets the player pick a colour.
 * selectCard settles the pick at once and shows the card, and a timer calls continueGambleResult,
 * which offers another pick, takes the win or goes idle. The amounts shown come from game.paid(),
 * so they must be read after the round has updated it.
 */
#include "slots/engine/page/slot_page.h"

#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/panel_codes.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/slot_round.h"

#include <cmath>

namespace qs {

namespace {

// Looks the part up from the panel, not from the page, so it also works before the panel has been
// added to its layer.
void setVisible(MovieClip& panel, std::string_view path, bool shown) {
    ClientPage::partIn(&panel, path).visible = shown;
}

void setPanelText(MovieClip& panel, std::string_view path, const std::string& text) {
    ClientPage::partIn<TextField>(&panel, path).setText(text);
}

}  // namespace

void SlotPage::showGamble() {
    setGameStatus(busyStatus);
    block(timerNames.showGamble, true);
    setMessageText("");
    // Also makes the line markers visible again, so it has to run before they are hidden further
    // down.
    removeGamblePanel();
    auto& layer = partAs<Container>("gamble_layer_mc");
    gambleMc = client().catalogue().createAs<MovieClip>(presentation.gambleClass);
    setVisible(*gambleMc, "card_mc", false);
    setVisible(*gambleMc, "select_red_mc", false);
    setVisible(*gambleMc, "select_black_mc", false);
    // The sum a right pick would give: with 50 paid the panel shows 100 to win and 50 at stake.
    setPanelText(*gambleMc, "gamble_win_txt", std::to_string(game.paid() * 2));
    setPanelText(*gambleMc, "gamble_amount_txt", std::to_string(game.paid()));
    for (const auto& button : {std::pair{"red_btn", panel::red}, std::pair{"black_btn", panel::black}}) {
        DisplayObject& target = partIn(gambleMc.get(), button.first);
        target.buttonMode = true;
        // The code is copied into the handler, since the loop variable is gone by the time of a
        // click. The click is fed in as the panel code of that colour.
        target.onClick = [this, code = button.second] { feed(code); };
    }
    showGambleIcons();
    showCardBack();
    stopWinAnimations();
    // The panel covers the reels; the line markers beside them would peek out.
    show("lines_bet_mc", false);
    layer.addChild(gambleMc);
    // The panel's right edge, measured from the layer's origin. Moving the layer by this much
    // gives the starting place of the slide.
    gamblePanelWidth = gambleMc->bounds().x + gambleMc->bounds().width;
    layer.x = gamblePanelWidth;
    removeAllSounds();
    playSound("SoundShowGamble");
    gambleAnnimationCurrentFrame = 0;
    every(timerNames.showGambleAnimation, 20, [this] { showGambleAnimation(); });
}

void SlotPage::showGambleAnimation() {
    const int total = presentation.gambleAnnimationTotalFrames;
    if (gambleAnnimationCurrentFrame < total) {
        ++gambleAnnimationCurrentFrame;
        // With a width of 400 and a total of 10 the layer goes to 360, 320 and so on, reaching 0
        // on the tenth tick. The tick after that opens the panel for input.
        part("gamble_layer_mc").x = std::round(gamblePanelWidth * (total - gambleAnnimationCurrentFrame) / total);
        return;
    }
    cancelInterval(timerNames.showGambleAnimation);
    showMessageFrame(gamblePromptFrame);
    removeAllSounds();
    loopSound("SoundChangeCard");
    if (gambleMc) {
        setVisible(*gambleMc, "card_mc", true);
    }
    part("gamble_layer_mc").x = 0;
    gambleAnnimationCurrentFrame = 0;
    setGameStatus(gambleStatus);
    // Released last, when the card, the prompt and the status are all in place.
    block(timerNames.showGamble, false);
}

void SlotPage::showCardBack() {
    if (!gambleMc) {
        return;
    }
    auto& card = partIn<MovieClip>(gambleMc.get(), "card_mc");
    card.gotoAndStop(1);
    // The first child is the clip of the card's back. It is restarted only if it exists and is a
    // MovieClip.
    if (card.numChildren() > 0) {
        if (auto* back = dynamic_cast<MovieClip*>(card.childAt(0))) {
            back->gotoAndPlay(1);
        }
    }
}

void SlotPage::showGambleIcons() {
    if (!gambleMc) {
        return;
    }
    for (std::size_t index = 0; index < game.gambleIcons.size(); ++index) {
        // Icons count from 0 and frames from 1, so icon 3 is shown on frame 4.
        partIn<MovieClip>(gambleMc.get(), "card_icon_" + std::to_string(index)).gotoAndStop(game.gambleIcons[index] + 1);
    }
}

void SlotPage::removeGamblePanel() {
    // Done even when no panel is open.
    show("lines_bet_mc", true);
    if (gambleMc) {
        if (Container* layer = gambleMc->parent()) {
            layer->removeChild(gambleMc.get());
        }
        gambleMc.reset();
    }
}

void SlotPage::selectCard(int colour) {
    removeAllSounds();
    // Stays on until continueGambleResult releases it, so one pick is finished before the next.
    block(timerNames.selectCard, true);
    setVisible(*gambleMc, "card_mc", false);
    setVisible(*gambleMc, "select_red_mc", colour == 0);
    setVisible(*gambleMc, "select_black_mc", colour == 1);
    setMessageText("");
    const DoubleUpOutcome outcome = SlotRound(math, game, account).doubleUp(colour, client().random());

    auto& cardMc = partIn<MovieClip>(gambleMc.get(), "card_mc");
    // Frame 1 is the back, so the faces begin at frame 2: card 0 is on frame 2 and card 5 on frame
    // 7.
    cardMc.gotoAndStop(outcome.card + 2);
    cardMc.visible = true;
    setPanelText(*gambleMc, "gamble_win_txt", std::to_string(game.paid() * 2));
    setPanelText(*gambleMc, "gamble_amount_txt", std::to_string(game.paid()));
    setText("win_txt", outcome.won ? "WIN " + std::to_string(game.paid()) : "");
    showGambleIcons();

    // Kept in a member because continueGambleResult runs later from a timer and needs it to choose
    // the next step.
    lastDoubleUp = outcome;
    if (outcome.won) {
        playSound("SoundGambleWin" + std::to_string(game.gamble));
    }
    after(timerNames.continueGamble, presentation.waitContinueGambleTimeout, [this] { continueGambleResult(); });
}

void SlotPage::continueGambleResult() {
    const bool over = lastDoubleUp.over;
    showMessageFrame(over ? afterGamblePromptFrame : gamblePromptFrame);
    if (over) {
        removeGamblePanel();
    }
    // A double-up that ends with a win goes straight to the take, with no further pick. Ended
    // without a win, there is nothing to take and the page goes idle.
    if (over && lastDoubleUp.won) {
        takeWin();
    } else if (over) {
        setGameStatus(idleStatus);
    } else {
        setVisible(*gambleMc, "select_red_mc", false);
        setVisible(*gambleMc, "select_black_mc", false);
        showCardBack();
        removeAllSounds();
        loopSound("SoundChangeCard");
        setGameStatus(gambleStatus);
    }
    block(timerNames.selectCard, false);
}

void SlotPage::takeGambleWin() {
    // The panel and the looping card sound are cleared first, so neither runs on into the take.
    removeGamblePanel();
    removeAllSounds();
    takeWin();
}

}  // namespace qs

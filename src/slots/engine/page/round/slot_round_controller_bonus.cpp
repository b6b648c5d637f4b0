/*
 * Carries a round through double-up, free games and the info pages. Each step sets the busy
 * status, asks the view to show something and goes on in a callback or a named timer, so nothing
 * here waits in place. A named blocking spans most of these waits and is lifted by the step that
 * follows. A won doubling and a finished run of free games lead back to the take; a lost doubling
 * and closed info pages end idle.
 */
#include "slots/engine/page/round/slot_round_controller.h"

#include "client/game_client.h"
#include "client/input_interface.h"

#include <optional>

namespace qs {

// --- Double-up ---------------------------------------------------------------------

void SlotRoundController::showGamble() {
    setBusy(SlotPhase::doubleUp);
    block(names.showGamble, true);
    view.showMessage("");
    view.openDoubleUp([this] { gambleOpened(); });
}

void SlotRoundController::gambleOpened() {
    setGameStatus(gambleStatus);
    block(names.showGamble, false);
}

void SlotRoundController::selectCard(int colour) {
    view.removeAllSounds();
    // Only the phase changes and the status stays gambleStatus, so the selectCard blocking is what
    // holds off a second pick until continueGambleResult.
    roundPhase = SlotPhase::doubleUpCard;
    block(names.selectCard, true);
    view.showDoubleUpChoice(colour);
    view.showMessage("");
    // Left empty when no result is queued; a queued one serves a single doubling.
    std::optional<bool> forced;
    if (!forcedDoubleUps.empty()) {
        forced = forcedDoubleUps.front();
        forcedDoubleUps.pop_front();
    }
    lastDoubleUp = round().doubleUp(colour, client.random(), forced);
    view.showDoubleUp(lastDoubleUp);
    after(names.continueGamble, presentation.waitContinueGambleTimeout, [this] { continueGambleResult(); });
}

// A lost doubling ends idle; the last won one takes the win by itself.
void SlotRoundController::continueGambleResult() {
    const bool over = lastDoubleUp.over;
    view.showPrompt(over ? afterGamblePromptFrame : gamblePromptFrame);
    if (over) {
        view.closeDoubleUp();
    }
    if (over && lastDoubleUp.won) {
        takeWin();
    } else if (over) {
        setGameStatus(idleStatus);
    } else {
        view.readyDoubleUp();
        setGameStatus(gambleStatus);
    }
    // Lifted last, when whichever branch ran has already set what input means next.
    block(names.selectCard, false);
}

void SlotRoundController::takeGambleWin() {
    view.closeDoubleUp();
    view.removeAllSounds();
    takeWin();
}

// --- Free games ------------------------------------------------------------------------

void SlotRoundController::awardFreeGames() {
    // Comes before waitBonus saves the autoplay flag, so an autoplay that ends here does not
    // resume with the free spins.
    if (autoPlay && autoPlayUnderWay && autoPlayUnderWay->endsAtFreeGames()) {
        endAutoPlay(AutoPlayEnd::freeGames);
    }
    setBusy(SlotPhase::award);
    block(names.bonus, true);
    view.presentAward([this] { waitBonus(); });
}

// Autoplay is set aside, not ended: its marker and the ignored blocking stay.
void SlotRoundController::waitBonus() {
    view.awardShown();
    tmpAutoPlay = autoPlay;
    // Cleared before the status is set, because a running autoplay would keep its own mask and the
    // key would not get the waiting one.
    autoPlay = false;
    block(names.bonus, false);
    view.promptFreeGamesKey();
    setGameStatus(freeGamesWonStatus);
}

void SlotRoundController::startBonus() {
    autoPlay = tmpAutoPlay;
    setBusy(SlotPhase::freeSpin);
    // With autoplay back on, setBusy leaves the mask alone, so the autoplay's mask has to replace
    // the waiting one here.
    if (autoPlay) {
        applyMask(autoPlayMask());
    }
    view.hideAward();
    startScrolling();
}

void SlotRoundController::endBonus() {
    view.freeGamesEnding();
    block(names.bonus, true);
    round().endFreeGames();
    setBusy(SlotPhase::freeGamesTotal);
    view.showFreeGamesTotal();
    after(names.waitBonus, presentation.waitHideBonusTimeout, [this] { hideBonus(); });
}

void SlotRoundController::hideBonus() {
    view.hideFreeGamesTotal();
    block(names.bonus, false);
    offerTakeOrGamble();
}

// --- Info pages --------------------------------------------------------------------------

void SlotRoundController::initInfoPage() {
    setBusy(SlotPhase::infoPage);
    block(SlotPageNames::showPayTable, true);
    view.removeAllSounds();
    view.playSound("SoundInfo");
    // The index passed is the count before the increment: with three pages the third call opens
    // index 2 and leaves 3, which makes initNextInfoPage close them.
    view.openInfoPage(infoPageNum++, [this] { infoPageShown(); });
}

void SlotRoundController::infoPageShown() {
    setGameStatus(infoPageStatus);
    block(SlotPageNames::showPayTable, false);
}

void SlotRoundController::initNextInfoPage() {
    if (infoPageNum == view.infoPageCount()) {
        closeInfoPages();
        return;
    }
    initInfoPage();
}

void SlotRoundController::closeInfoPages() {
    infoPageNum = 0;
    view.closeInfoPages();
    setGameStatus(idleStatus);
}

bool SlotRoundController::closeInfoPagesByKey() {
    const InputInterface& panel = client.inputInterface();
    // A page still sliding in has the busy status, so Escape does nothing until infoPageShown.
    if (gameStatus != infoPageStatus || panel.isCtrlBlocked() || panel.isSuspended()) {
        return false;
    }
    closeInfoPages();
    return true;
}

}  // namespace qs

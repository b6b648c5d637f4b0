/*
 * Walks through a spin's wins as a list of actions built by the game's hooks. present() fills the
 * list, starts the celebration and the symbols and shows the first action; each showNext() hides
 * the action before and shows the next, until the index comes round to 0 and onPassEnded runs. The
 * list outlives the pass, so the symbols can still be put to rest afterwards; the next present()
 * clears it.
 */
#include "slots/engine/page/present/win_list.h"

#include "client/money_text.h"
#include "slots/engine/page/present/bet_lines.h"
#include "slots/engine/page/present/celebration.h"
#include "slots/engine/page/present/reels_presenter.h"
#include "slots/engine/page/slot_game_hooks.h"
#include "slots/engine/page/slot_page_texts.h"
#include "slots/engine/page/slot_scene.h"
#include "slots/engine/page/win_sound.h"

namespace qs {

// --- The pass -------------------------------------------------------------------

bool WinList::present() {
    const SlotGameProperties& game = scene.game();
    scene.block(scene.names().showWin, true);
    winActions.clear();
    actionIndex = 0;
    paidSoFar = 0;
    passStarted = false;
    passEnded = false;
    const int multiplier = hooks.presentationMultiplier();
    // A win of 20 at a bet of 5 per line and a multiplier of 3 makes 300 credits.
    spinWin = scene.math().getWin(game.slots, game.lines, hooks.presentationContext()) * game.betPerLine * multiplier;
    winActions = hooks.buildWinActions(multiplier);
    if (winActions.empty()) {
        scene.block(scene.names().showWin, false);
        return false;
    }
    // The length of the pass is summed from the actions, so they must be built by now.
    celebration.celebrate(spinWin, passDuration());
    startAnimations();
    showNext();
    return true;
}

// With three actions the index goes 1, 2, 0 as they are shown, so the fourth call finds 0 and ends
// the pass. Once passEnded is set, calls go on round the list instead. The list must not be empty,
// as its size is the divisor.
void WinList::showNext() {
    if (actionIndex == 0 && passStarted && !passEnded) {
        onPassEnded();
        return;
    }
    const int count = static_cast<int>(winActions.size());
    if (!passStarted) {
        passStarted = true;
    } else {
        hooks.hideWinAction((actionIndex + count - 1) % count);
    }
    const int shown = actionIndex;
    const int duration = hooks.showWinAction(shown);
    // Moved on before the hook below, so a showNext() made from it takes the next action.
    actionIndex = (actionIndex + 1) % count;
    hooks.afterWinAction(shown, duration);
}

void WinList::endPass(bool awarded) {
    celebration.end();
    for (int index = 0; index < static_cast<int>(winActions.size()); ++index) {
        hooks.hideWinAction(index);
    }
    scene.block(scene.names().showWin, false);
    passEnded = !awarded;
}

// With 500 paid for the round, 200 of it from this spin and 50 of that shown so far, the result is
// 350.
Money WinList::winShown() const { return scene.game().paid() + paidSoFar - spinWin; }

// The pass as the engine shows it: each action for its sound's time, ring included.
std::int64_t WinList::passDuration() const {
    std::int64_t total = 0;
    for (const WinAction& action : winActions) {
        const int row = action.type == WinActionType::line ? action.slot : scene.tables().bonusSlotIndex;
        // A game's own kinds of action last what the game says:
        // the engine's tables have no time for them.
        if (action.slots < 1 || action.slots > reelCount || row < 0 || row >= maxSymbols) {
            continue;
        }
        total += winSound(scene.presentation(), row, action.slots, action.win).duration;
    }
    return total;
}

// --- Symbols ----------------------------------------------------------------------

void WinList::startAnimations() {
    for (const int cell : winningCells()) {
        if (MovieClip* picture = reels.pictureAt(cell)) {
            picture->gotoAndPlay(hooks.winAnimationLabel(cell));
        }
    }
}

void WinList::stopAnimations() {
    for (const int cell : winningCells()) {
        if (MovieClip* picture = reels.pictureAt(cell)) {
            picture->gotoAndStop(1);
        }
    }
}

// A set, so a cell shared by two winning lines is started or stopped once.
std::set<int> WinList::winningCells() const {
    std::set<int> cells;
    for (const WinAction& action : winActions) {
        cells.insert(action.cells.begin(), action.cells.end());
    }
    return cells;
}

// --- One action, the engine's way ----------------------------------------------------

int WinList::showEngineAction(int index) {
    const WinAction& action = winActions[index];
    // Added before showWinnerPaid(), so the credits shown can include this action.
    paidSoFar += action.win;
    const bool line = action.type == WinActionType::line;
    scene.setText("win_action_type_txt", line ? "LINE PAYS" : "SCATTER PAYS");
    scene.setText("win_action_paid_txt", creditsAmount(action.win));
    hooks.showWinnerPaid();
    if (line) {
        lines.showLine(action.line, action.slots + 1);
    }
    return playWinSound(line ? action.slot : scene.tables().bonusSlotIndex, action.slots, action.win);
}

void WinList::hideEngineAction(int index) {
    scene.setText("win_action_type_txt", "");
    scene.setText("win_action_paid_txt", "");
    const WinAction& action = winActions[index];
    if (action.type == WinActionType::line) {
        lines.removeLine(action.line);
    }
}

void WinList::showEngineWinnerPaid() {
    scene.setMessageText(creditsWonMessage(paidSoFar));
    scene.showWin(WinPlaque::win, winShown());
}

int WinList::playWinSound(int row, int count, int win) {
    const SlotPresentation& presentation = scene.presentation();
    const WinSound sound = winSound(presentation, row, count, win);
    // No sound is played for this win, but it still stays for its duration.
    if (sound.combination < 0) {
        return sound.duration;
    }
    const std::string combination = "Sound" + presentation.combsSounds[sound.combination];
    if (sound.ring < 0) {
        scene.playSound(combination);
        return sound.duration;
    }
    // A sweep of all sounds while the ring plays completes it too, which
    // starts the combination sound as the ring's own end would.
    scene.playSound("Sound" + presentation.combsSounds[sound.ring],
                    [this, combination] { scene.playSound(combination); });
    return sound.duration;
}

}  // namespace qs

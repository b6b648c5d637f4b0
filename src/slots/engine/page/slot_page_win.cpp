#include "slots/engine/page/slot_page.h"

#include "client/game_client.h"
#include "slots/engine/math/slot_round.h"
#include "slots/engine/page/slot_page_texts.h"
#include "slots/engine/page/win_sound.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qs {

// --- Building the presentation ---------------------------------------------------

SpinContext SlotPage::presentationContext() const { return math.spinContext(game); }

int SlotPage::scatterCount() const {
    return static_cast<int>(std::count(game.slots.begin(), game.slots.end(), tables.bonusSlotIndex));
}

// The spin that has just awarded free games was paid without the multiplier.
int SlotPage::presentationMultiplier() const { return qs::presentationMultiplier(math, game); }

std::vector<WinAction> SlotPage::buildWinActions(int multiplier) {
    return qs::winActions(math, game.slots, game.lines, game.betPerLine, multiplier, presentationContext());
}

void SlotPage::showWin() {
    block(timerNames.showWin, true);
    winActions.clear();
    winActionIndex = 0;
    winnerPaid = 0;
    showWinStarted = false;
    animationEnded = false;
    const int multiplier = presentationMultiplier();
    totalWin = math.getWin(game.slots, game.lines, presentationContext()) * game.betPerLine * multiplier;
    winActions = buildWinActions(multiplier);
    if (winActions.empty()) {
        block(timerNames.showWin, false);
        continueAfterNoWin();
        return;
    }
    celebrate(totalWin, passDuration());
    startWinAnimations();
    showWinAnimation();
}

// During free games the round goes on by itself: the end of the free games
// once all are played, else the next free spin. False in the base game.
bool SlotPage::continueFreeGames() {
    if (freeGamesOver()) {
        endBonus();
        return true;
    }
    if (game.freeGames > 0) {
        startScrolling();
        return true;
    }
    return false;
}

// The win waits to be taken or gambled; under autoplay it is taken at once.
// A free-games round that won nothing has nothing to take or double: it ends
// as a spin without a win does.
void SlotPage::offerTakeOrGamble() {
    endCelebration();
    if (game.paid() == 0) {
        continueAfterNoWin();
        return;
    }
    showMessageFrame(takeOrGamblePromptFrame);
    setText("message_mc.multi_txt", std::to_string(doublingsLeft(game)));
    if (autoPlay) {
        takeWin();
        return;
    }
    removeAllSounds();
    loopWaitSound();
    setGameStatus(winPendingStatus);
}

void SlotPage::continueAfterNoWin() {
    if (continueFreeGames()) {
        return;
    }
    setText("win_txt", "");
    showMessageFrame(client().terminal().credits() == 0 ? noCreditsPromptFrame : idlePromptFrame);
    continueRoundIdle();
}

void SlotPage::startWinAnimations() {
    for (const int cell : winningCells()) {
        if (MovieClip* picture = pictureAt(cell)) {
            picture->gotoAndPlay(winAnimationLabel(cell));
        }
    }
}

// Once the win is taken or goes into the double-up, its symbols rest again.
void SlotPage::stopWinAnimations() {
    for (const int cell : winningCells()) {
        if (MovieClip* picture = pictureAt(cell)) {
            picture->gotoAndStop(1);
        }
    }
}

std::set<int> SlotPage::winningCells() const {
    std::set<int> cells;
    for (const WinAction& action : winActions) {
        cells.insert(action.cells.begin(), action.cells.end());
    }
    return cells;
}

MovieClip* SlotPage::pictureAt(int cell) const {
    MovieClip* clip = slotReels->getSlotMc(cell / rowCount, cell % rowCount);
    if (!clip || clip->numChildren() == 0) {
        return nullptr;
    }
    return dynamic_cast<MovieClip*>(clip->childAt(0));
}

// --- Stepping through the actions ----------------------------------------------------

void SlotPage::showWinAnimation() {
    if (winActionIndex == 0 && showWinStarted && !animationEnded) {
        continueAfterPass();
        return;
    }
    const int count = static_cast<int>(winActions.size());
    if (!showWinStarted) {
        showWinStarted = true;
    } else {
        hideWinAction((winActionIndex + count - 1) % count);
    }
    const int shown = winActionIndex;
    const int duration = showWinAction(shown);
    winActionIndex = (winActionIndex + 1) % count;
    afterWinAction(shown, duration);
}

void SlotPage::afterWinAction(int, int duration) {
    after(timerNames.winAnimation, duration, [this] { showWinAnimation(); });
}

std::string SlotPage::winAnimationLabel(int) const { return "f1"; }

void SlotPage::continueAfterPass() {
    endCelebration();
    for (int index = 0; index < static_cast<int>(winActions.size()); ++index) {
        hideWinAction(index);
    }
    block(timerNames.showWin, false);
    if (awardsFreeGames()) {
        showBonusWin();
        return;
    }
    animationEnded = true;
    if (!continueFreeGames()) {
        offerTakeOrGamble();
    }
}

bool SlotPage::awardsFreeGames() const { return math.awards(game.slots); }

// --- Big wins -----------------------------------------------------------------------

// The pass as the engine shows it: each action for its sound's time, ring included.
std::int64_t SlotPage::passDuration() const {
    std::int64_t total = 0;
    for (const WinAction& action : winActions) {
        const int row = action.type == WinActionType::line ? action.slot : tables.bonusSlotIndex;
        // A game's own kinds of action last what the game says:
        // the engine's tables have no time for them.
        if (action.slots < 1 || action.slots > reelCount || row < 0 || row >= maxSymbols) {
            continue;
        }
        total += winSound(presentation, row, action.slots, action.win).duration;
    }
    return total;
}

// Over the presentation that follows, and gone when it ends: the round runs
// exactly as it would without it, and START only skips it.
void SlotPage::celebrate(Money win, std::int64_t durationMs) {
    const BigWinLevel level = bigWinLevel(win, static_cast<Money>(game.lines) * game.betPerLine);
    if (!celebrateBigWins || level == BigWinLevel::none) {
        return;
    }
    bigWin->show(level, win, durationMs);
    playSound(bigWinSounds[static_cast<int>(level) - 1]);
    client().inputInterface().setSkipHandler([this] { endCelebration(); });
}

void SlotPage::endCelebration() {
    if (!bigWin->isShown()) {
        return;
    }
    bigWin->hide();
    client().inputInterface().setSkipHandler({});
}

// --- One action --------------------------------------------------------------------

int SlotPage::showWinAction(int index) {
    const WinAction& action = winActions[index];
    winnerPaid += action.win;
    const bool line = action.type == WinActionType::line;
    setText("win_action_type_txt", line ? "LINE PAYS" : "SCATTER PAYS");
    setText("win_action_paid_txt", std::to_string(action.win));
    showWinnerPaid();
    if (line) {
        showLine(action.line, action.slots + 1);
    }
    const int row = line ? action.slot : tables.bonusSlotIndex;
    int duration = 0;
    playWinSound(row, action.slots, action.win, duration);
    return duration;
}

void SlotPage::playWinSound(int row, int count, int win, int& duration) {
    const WinSound sound = winSound(presentation, row, count, win);
    duration = sound.duration;
    if (sound.combination < 0) {
        return;
    }
    const std::string combination = "Sound" + presentation.combsSounds[sound.combination];
    if (sound.ring < 0) {
        playSound(combination);
        return;
    }
    // A sweep of all sounds while the ring plays completes it too, which
    // starts the combination sound as the ring's own end would.
    playSound("Sound" + presentation.combsSounds[sound.ring], [this, combination] { playSound(combination); });
}

void SlotPage::showWinnerPaid() {
    setMessageText(creditsWonMessage(winnerPaid));
    setText("win_txt", "WIN " + std::to_string(game.paid() + winnerPaid - totalWin));
}

void SlotPage::hideWinAction(int index) {
    setText("win_action_type_txt", "");
    setText("win_action_paid_txt", "");
    const WinAction& action = winActions[index];
    if (action.type == WinActionType::line) {
        removeLine(action.line);
    }
}

// --- Take ------------------------------------------------------------------------------

void SlotPage::takeWin() {
    setGameStatus(busyStatus);
    SlotRound(math, game, account).takeWin();
    stopWinAnimations();
    setMessageText("");
    removeAllSounds();
    countUp(
        timerNames.takeWin, game.paid(), presentation.takeVolume,
        [this](Money collected, Money paid) {
            setText("credits_txt", std::to_string(creditsShown() - paid + collected));
            setText("win_txt", "WIN " + std::to_string(paid - collected));
        },
        [this] { finishTake(); });
}

void SlotPage::finishTake() {
    showMessageFrame(game.gamble > 0         ? afterGamblePromptFrame
                     : game.freeGames > 0 ? freeGamesIdlePromptFrame
                                          : idlePromptFrame);
    setText("win_txt", "WINNER PAID " + std::to_string(game.paid()));
    showCredits();
    continueRoundIdle();
}

}  // namespace qs

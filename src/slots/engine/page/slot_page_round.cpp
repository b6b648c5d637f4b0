/*
 * Drives a spin from stake to result, with the bet, line and autoplay choices around it.
 * startScrolling settles the outcome at once through SlotRound and the reels then act it out: one
 * timer scrolls them, a second brings them to the decided stops, and stopScrolling goes on to
 * showWin. noteRound copies the state into the history record named by openRound, which a paid
 * spin opens and its free spins share. Bet and line changes end in initBetLines, which brings
 * markers and texts into step with the game state. Under autoplay, continueRoundIdle starts the
 * next spin or ends the run.
 */
#include "slots/engine/page/slot_page.h"

#include "account/common.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/slot_round.h"
#include "slots/engine/page/slot_page_texts.h"

#include <algorithm>

namespace qs {

// --- Spin ---------------------------------------------------------------------

bool SlotPage::stakeFits() const { return SlotRound::stakeFits(game, account); }

void SlotPage::startScrolling() {
    SlotRound round(math, game, account);
    if (!round.canSpin()) {
        return;
    }
    // Read before spin(), which counts the free spin and so changes the state this answer rests
    // on.
    const bool freeSpin = round.freeGameDue();
    endCelebration();
    setGameStatus(busyStatus);
    block(timerNames.scrolling, true);
    initBetLines(false);
    showMessageFrame(messageLineFrame);
    const std::optional<Screen> forced = nextForcedScreen();
    // The callback runs inside spin(), so a record it opens is in place when noteRound looks for
    // it below. The pointer to the forced screen stays valid because forced is a local that
    // outlives the call.
    const SpinOutcome outcome =
        round.spin(client().random(), forced ? &*forced : nullptr, [this, freeSpin] { showSpinStart(freeSpin); });
    noteRound(true);
    slotReels->prepareStop(game.slots, outcome.triggerStops);
    // When the stop is held, the reels keep scrolling under the first timer until startReelStop is
    // called.
    if (!holdReelStop()) {
        startReelStop();
    }
}

// The open round takes the state's screen (when one was just decided), its
// free games, doublings and win, and is kept.
void SlotPage::noteRound(bool withScreen) {
    GameHistory& history = client().terminal().history;
    GameRound* round = history.find(openRound);
    if (!round) {
        return;
    }
    // A gamble passes false, as it changes the win but not the reels.
    if (withScreen) {
        round->screens.push_back(game.slots);
    }
    // The larger number is kept, so a noted 15 stays 15 when the state later holds fewer free
    // games.
    round->freeGames = std::max(round->freeGames, game.freeGames);
    round->gambleSteps = game.gamble;
    round->win = game.paid();
    history.changed(*round);
}

// The stake is taken (or the free spin counted), the outcome not yet decided:
// the presentation of a spin's start sees the state as the player left it.
void SlotPage::showSpinStart(bool freeSpin) {
    if (freeSpin) {
        setText("message_mc.message_txt", freeGamesMessage(game.freeGame, game.freeGames));
    } else {
        showCredits();
        setText("message_mc.message_txt", "");
        // Cleared for a paid spin only; during free games the win already on show stays.
        setText("win_txt", "");
    }
    every(timerNames.runScrolling, 40, [this] { runScrolling(); });
    startSpinSounds();
    // A free spin leaves openRound alone, so one paid spin and 15 free ones add 16 screens to the
    // same record.
    if (!freeSpin) {
        Terminal& terminal = client().terminal();
        openRound = terminal.history.begin(tables.gameId, client().wallClockSeconds(), game.betPerLine, game.lines).id;
    }
}

std::optional<Screen> SlotPage::nextForcedScreen() {
    if (forcedScreens.empty()) {
        return std::nullopt;
    }
    // Copied before pop_front(), which destroys the element; each forced screen serves one spin.
    const Screen screen = forcedScreens.front();
    forcedScreens.pop_front();
    return screen;
}

void SlotPage::startSpinSounds() {
    removeAllSounds();
    loopSound("SoundReeling");
}

void SlotPage::startReelStop() {
    // The timers change over here, so that runScrolling and endScrolling do not both move the
    // reels.
    cancelInterval(timerNames.runScrolling);
    every(timerNames.endScrolling, 40, [this] { endScrolling(); });
}

SpinContext SlotPage::fillerContext() const { return math.spinContext(game); }

void SlotPage::runScrolling() { slotReels->runScrolling(fillerContext()); }

void SlotPage::endScrolling() {
    if (slotReels->endScrolling(fillerContext())) {
        // Cancelled as soon as the reels report the end, or the next tick would run stopScrolling
        // again.
        cancelInterval(timerNames.endScrolling);
        stopScrolling();
    }
}

void SlotPage::stopScrolling() {
    block(timerNames.scrolling, false);
    // Silenced before showWin, so that no sound started there is cut off.
    stopSpinSounds();
    showWin();
}

void SlotPage::stopSpinSounds() { removeAllSounds(); }

// --- Lines and bets -----------------------------------------------------------

void SlotPage::initBetLines(bool withLines) {
    setText("lines_bet_txt", std::to_string(game.lines));
    setText("total_bet_txt", std::to_string(game.lines * game.betPerLine));
    auto& markers = partAs<Container>("lines_bet_mc");
    for (int line = 1; line <= payLineCount; ++line) {
        // Going from 9 lines to 5 drops the markers and line clips of 6 to 9. Lines count from 1
        // and the arrays from 0, hence the line - 1.
        const bool active = line <= game.lines;
        if (!active || !withLines) {
            removeLine(line);
        }
        // A line clip already present is left as it is, with the frame it shows.
        if (withLines && active && !lineClips[line - 1]) {
            showLine(line, 1);
        }
        std::shared_ptr<MovieClip>& marker = betMarkers[line - 1];
        if (!active && marker) {
            markers.removeChild(marker.get());
            marker.reset();
        }
        if (active) {
            if (!marker) {
                marker = client().catalogue().createAs<MovieClip>("CommonGameLinesBet");
                marker->gotoAndStop(line);
                markers.addChild(marker);
            }
            for (const char* side : {"left_txt", "right_txt"}) {
                partIn<TextField>(marker.get(), side).setText(std::to_string(game.betPerLine));
            }
        }
    }
}

void SlotPage::showLine(int line, int markedFrame) {
    std::shared_ptr<MovieClip>& lineClip = lineClips[line - 1];
    if (!lineClip) {
        lineClip = client().catalogue().createAs<MovieClip>("CommonGameLines");
        lineClip->gotoAndStop(line);
        partAs<Container>("lines_win_mc").addChild(lineClip);
    }
    // The outer clip's frame picks the line and line_mc its look, so a repeated call only changes
    // the look.
    partIn<MovieClip>(lineClip.get(), "line_mc").gotoAndStop(markedFrame);
}

void SlotPage::removeLine(int line) {
    std::shared_ptr<MovieClip>& clip = lineClips[line - 1];
    if (clip) {
        if (Container* layer = clip->parent()) {
            layer->removeChild(clip.get());
        }
        clip.reset();
    }
}

void SlotPage::setLines(int lines) {
    const Terminal& terminal = client().terminal();
    // The cast comes first so that the whole product is computed as long long. At denomination 10,
    // bet 5 and 9 lines the cost is 450: exactly 450 credits will do, while 449 leave the lines
    // unchanged and no sound plays.
    if (static_cast<long long>(terminal.denomination) * game.betPerLine * lines > terminal.credits()) {
        return;
    }
    removeAllSounds();
    playSound("SoundBet");
    game.lines = lines;
    initBetLines(true);
}

void SlotPage::setBet(int betIndex) {
    removeAllSounds();
    playSound("SoundBet");
    // The index must be valid for quillonBets. Credits are not checked here; setNextBet and
    // setMaxBet test each step up, but use the lowest bet untested.
    game.betPerLine = Common::quillonBets[betIndex];
    setText("bet_line_txt", std::to_string(game.betPerLine));
    setText("total_bet_txt", std::to_string(game.betPerLine * game.lines));
    initBetLines(true);
}

namespace {

bool betFits(int betIndex, int lines, const Terminal& terminal) {
    return static_cast<long long>(Common::quillonBets[betIndex]) * terminal.denomination * lines <=
           terminal.credits();
}

}  // namespace

void SlotPage::setNextBet() {
    const auto& bets = Common::quillonBets;
    const int last = static_cast<int>(bets.size()) - 1;
    // The search starts at 1, so 0 stands both for the lowest bet and for one not in the list.
    int index = 0;
    for (int i = 1; i <= last; ++i) {
        if (bets[i] == game.betPerLine) {
            index = i;
            break;
        }
    }
    // With bets 1, 2 and 5, a bet of 2 steps to 5 if that fits, otherwise back to 1; from 5 it
    // returns to 1.
    const bool stepUp = index < last && betFits(index + 1, game.lines, client().terminal());
    setBet(stepUp ? index + 1 : 0);
}

void SlotPage::setMaxBet() {
    const int last = static_cast<int>(Common::quillonBets.size()) - 1;
    int index = 0;
    // Stops at the first bet that does not fit, which finds the highest only while the list is in
    // ascending order.
    while (index < last && betFits(index + 1, game.lines, client().terminal())) {
        ++index;
    }
    setBet(index);
}

// --- Autoplay -------------------------------------------------------------------

void SlotPage::startAutoPlay() {
    if (!stakeFits()) {
        return;
    }
    setGameStatus(busyStatus);
    show("auto_mc", true);
    playSound("SoundAutoStart");
    after(timerNames.beginAutoPlay, presentation.autoPlayDelay, [this] { beginAutoPlay(); });
}

void SlotPage::beginAutoPlay() {
    // Drops the pending timeout, so that autoplay is not begun a second time.
    cancelTimeout(timerNames.beginAutoPlay);
    client().inputInterface().setStopCtrlBlocking(true);
    autoPlay = true;
    applyMask(autoPlayMask());
    startScrolling();
}

void SlotPage::endAutoPlay() {
    client().inputInterface().setStopCtrlBlocking(false);
    playSound("SoundAutoStop");
    // Cleared before the present status is set again. A spin under way runs to its end, and
    // continueRoundIdle then finds the flag off and goes idle.
    autoPlay = false;
    show("auto_mc", false);
    setGameStatus(gameStatus);
}

// After a spin without a win or after a take: the next autoplay spin, or idle.
void SlotPage::continueRoundIdle() {
    if (autoPlay && stakeFits()) {
        startScrolling();
        return;
    }
    // Reached with autoplay on only when the stake no longer fits, so the run ends before the page
    // goes idle.
    if (autoPlay) {
        endAutoPlay();
    }
    setGameStatus(idleStatus);
}

}  // namespace qs

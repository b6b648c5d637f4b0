/*
 * Carries a spin from the stake to the win, keeps the lines and bet on show, and repeats spins
 * under autoplay. startScrolling has SlotRound decide the whole outcome first; the reels then only
 * run towards a result that is already fixed. Timers step the reels through runScrolling and
 * endScrolling until stopScrolling hands over to showWin. Lines and bets are written to game, and
 * the marker and line clips are brought into step by initBetLines. Under autoplay
 * continueRoundIdle closes the circle by starting the next spin.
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
    // Returns before anything on the page has changed, so a refused spin leaves the status, sounds
    // and lines as they were.
    if (!round.canSpin()) {
        return;
    }
    endCelebration();
    setGameStatus(busyStatus);
    block(timerNames.scrolling, true);
    // Clears the drawn lines of the last win but keeps the bet markers at the sides.
    initBetLines(false);
    showMessageFrame(messageLineFrame);
    const std::optional<Screen> forced = nextForcedScreen();
    // Without a forced screen a null pointer is passed and the random source is left to decide.
    // The pointer leads to the local optional, which outlives the call.
    const SpinOutcome outcome = round.spin(client().random(), forced ? &*forced : nullptr, client().wallClockSeconds());
    showSpinStart(outcome.start);
    slotReels->prepareStop(game.slots, outcome.triggerStops);
    // When the stop is held back, the reels keep running on their timer until startReelStop is
    // called.
    if (!holdReelStop()) {
        startReelStop();
    }
}

// The stake is taken (or the free spin counted) and the outcome decided; the
// start shows the spin as it began, before any award the decision made.
void SlotPage::showSpinStart(const SpinStart& start) {
    if (start.freeSpin) {
        // A free spin shows its place in the count, such as 16 OF 30, and leaves the credits and
        // the win text untouched. A paid spin shows the new balance and clears both texts.
        setText("message_mc.message_txt", freeGamesMessage(start.freeGame, start.freeGames));
    } else {
        showCredits();
        setText("message_mc.message_txt", "");
        setText("win_txt", "");
    }
    every(timerNames.runScrolling, 40, [this] { runScrolling(); });
    startSpinSounds(start.freeSpin);
}

std::optional<Screen> SlotPage::nextForcedScreen() {
    if (forcedScreens.empty()) {
        return std::nullopt;
    }
    // Copied before the pop, which destroys the element. Screens are used in the order they were
    // queued, one for each spin.
    const Screen screen = forcedScreens.front();
    forcedScreens.pop_front();
    return screen;
}

// The parameter has no name because free and paid spins get the same sound here.
void SlotPage::startSpinSounds(bool) {
    removeAllSounds();
    loopSound("SoundReeling");
}

void SlotPage::startReelStop() {
    // One timer takes over from the other at the same interval of 40, so the reels are not stepped
    // by both at once.
    cancelInterval(timerNames.runScrolling);
    every(timerNames.endScrolling, 40, [this] { endScrolling(); });
}

SpinContext SlotPage::fillerContext() const { return math.spinContext(game); }

// The context is asked for anew on each tick, so the filler pictures follow the present state of
// the game.
void SlotPage::runScrolling() { slotReels->runScrolling(fillerContext()); }

void SlotPage::endScrolling() {
    // The reels report true once they have come to rest. The timer is cancelled before moving on,
    // or the stop would be handled again on the next tick.
    if (slotReels->endScrolling(fillerContext())) {
        cancelInterval(timerNames.endScrolling);
        stopScrolling();
    }
}

void SlotPage::stopScrolling() {
    block(timerNames.scrolling, false);
    stopSpinSounds();
    showWin();
}

void SlotPage::stopSpinSounds() { removeAllSounds(); }

// --- Lines and bets -----------------------------------------------------------

void SlotPage::initBetLines(bool withLines) {
    setText("lines_bet_txt", std::to_string(game.lines));
    // The total is lines times bet: 9 lines at 5 show 45.
    setText("total_bet_txt", std::to_string(game.lines * game.betPerLine));
    auto& markers = partAs<Container>("lines_bet_mc");
    for (int line = 1; line <= payLineCount; ++line) {
        const bool active = line <= game.lines;
        // A line goes if it is no longer played, or if the caller wants no lines drawn at all.
        if (!active || !withLines) {
            removeLine(line);
        }
        // A line already drawn is left alone, so the frame it is marked with stays.
        if (withLines && active && !lineClips[line - 1]) {
            showLine(line, 1);
        }
        // A reference to the slot itself, so creating or resetting the marker changes the array.
        // Lines count from 1 and slots from 0.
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
            // Written for kept markers too, since the bet may have changed since they were made.
            for (const char* side : {"left_txt", "right_txt"}) {
                partIn<TextField>(marker.get(), side).setText(std::to_string(game.betPerLine));
            }
        }
    }
}

void SlotPage::showLine(int line, int markedFrame) {
    std::shared_ptr<MovieClip>& lineClip = lineClips[line - 1];
    // The clip is made on first use and its frame picks the line; later calls change just the
    // frame of the inner line_mc.
    if (!lineClip) {
        lineClip = client().catalogue().createAs<MovieClip>("CommonGameLines");
        lineClip->gotoAndStop(line);
        partAs<Container>("lines_win_mc").addChild(lineClip);
    }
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
    // Tested before the sound and the change, so a number of lines the account cannot cover has no
    // effect.
    if (!SlotRound::stakeFits(game.betPerLine, lines, account)) {
        return;
    }
    removeAllSounds();
    playSound("SoundBet");
    game.lines = lines;
    initBetLines(true);
}

// Makes no test of its own: betIndex must lie within quillonBets, and the callers choose one that
// fits the account or fall back to the lowest.
void SlotPage::setBet(int betIndex) {
    removeAllSounds();
    playSound("SoundBet");
    game.betPerLine = Common::quillonBets[betIndex];
    setText("bet_line_txt", std::to_string(game.betPerLine));
    setText("total_bet_txt", std::to_string(game.betPerLine * game.lines));
    initBetLines(true);
}

void SlotPage::setNextBet() {
    const auto& bets = Common::quillonBets;
    const int last = static_cast<int>(bets.size()) - 1;
    int index = 0;
    // Starts at 1 because index 0 is already the answer when nothing matches, so a bet outside the
    // table counts as the lowest.
    for (int i = 1; i <= last; ++i) {
        if (bets[i] == game.betPerLine) {
            index = i;
            break;
        }
    }
    const bool stepUp = index < last && SlotRound::stakeFits(Common::quillonBets[index + 1], game.lines, account);
    // Wraps to the lowest bet at the end of the table or when the next step does not fit. With
    // bets of 1, 2 and 5, a bet of 2 goes to 5 if that fits and otherwise to 1.
    setBet(stepUp ? index + 1 : 0);
}

void SlotPage::setMaxBet() {
    const int last = static_cast<int>(Common::quillonBets.size()) - 1;
    int index = 0;
    // Climbs from the lowest bet and stops at the first step that does not fit. With bets of 1, 2
    // and 5 on 9 lines, if 18 fits and 45 does not, the result is 2.
    while (index < last && SlotRound::stakeFits(Common::quillonBets[index + 1], game.lines, account)) {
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
    // The autoplay flag is still off during this delay; beginAutoPlay sets it.
    after(timerNames.beginAutoPlay, presentation.autoPlayDelay, [this] { beginAutoPlay(); });
}

void SlotPage::beginAutoPlay() {
    cancelTimeout(timerNames.beginAutoPlay);
    // Stays on for the whole autoplay, free games included, until endAutoPlay turns it off.
    client().inputInterface().setStopCtrlBlocking(true);
    autoPlay = true;
    applyMask(autoPlayMask());
    startScrolling();
}

void SlotPage::endAutoPlay() {
    client().inputInterface().setStopCtrlBlocking(false);
    playSound("SoundAutoStop");
    autoPlay = false;
    show("auto_mc", false);
    // The present status is set once more, now with autoPlay cleared, so a spin under way keeps
    // its status while autoplay's hold on the input ends.
    setGameStatus(gameStatus);
}

// After a spin without a win or after a take: the next autoplay spin, or idle.
void SlotPage::continueRoundIdle() {
    // The stake is tested before each repeat, because the spins before it may have used up the
    // balance. If it no longer fits, autoplay ends and the page goes idle.
    if (autoPlay && stakeFits()) {
        startScrolling();
        return;
    }
    if (autoPlay) {
        endAutoPlay();
    }
    setGameStatus(idleStatus);
}

}  // namespace qs

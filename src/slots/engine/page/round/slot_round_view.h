#pragma once

#include "account/money.h"
#include "slots/engine/math/double_up.h"
#include "slots/engine/math/slot_types.h"
#include "slots/engine/page/round/auto_play_run.h"
#include "slots/engine/page/slot_page_names.h"

#include <functional>
#include <string>

namespace qs {

// What the round controller asks of the page's presenters. Each call shows a
// moment of the round; the ones that take time report their end through the
// function they are given (the reels' stop and the win list's pass end
// through the controller's reelsStopped and winPassEnded). A test gives a
// recording view of its own.
class SlotRoundView {
public:
    virtual ~SlotRoundView() = default;

    // --- Prompts, texts and sounds -----------------------------------------------
    virtual void showPrompt(MessageFrame frame) = 0;
    virtual void showMessage(const std::string& text) = 0;  // the message line
    virtual void showDoublingsLeft(int doublings) = 0;
    virtual void showWin(WinPlaque kind, Money credits) = 0;  // the win plaque
    virtual void showCredits() = 0;
    virtual void showLines() = 0;  // the lines played, drawn over the reels
    virtual void showBet() = 0;    // the bet per line, and the lines
    // The autoplay's marker with its spins left (AutoPlayRun::untilStopped: no count), or none.
    virtual void showAutoPlay(bool on, int spinsLeft) = 0;
    // Why the autoplay has just ended by itself.
    virtual void tellAutoPlayEnd(AutoPlayEnd reason) = 0;
    virtual void playSound(const std::string& asset) = 0;
    virtual void removeAllSounds() = 0;
    virtual void loopWaitSound() = 0;

    // --- The spin and its wins ------------------------------------------------
    virtual void endCelebration() = 0;
    // Before a spin: no line drawn, the message line up.
    virtual void prepareSpin() = 0;
    // The spin as it started, the reels running and (unless the game holds
    // them) stopping on the decided screen.
    virtual void showSpinStart(const SpinOutcome& outcome) = 0;
    virtual void showSpinEnd() = 0;
    // Starts the pass over the spin's wins; false when there are none.
    virtual bool presentWins() = 0;
    virtual void endWinPass(bool awarded) = 0;
    virtual void stopWinAnimations() = 0;
    // The win just taken counted into the balance; `done` at the end.
    virtual void countTake(std::function<void()> done) = 0;

    // --- The double-up ---------------------------------------------------------
    virtual void openDoubleUp(std::function<void()> opened) = 0;
    virtual void showDoubleUpChoice(int colour) = 0;
    virtual void showDoubleUp(const DoubleUpOutcome& outcome) = 0;
    virtual void readyDoubleUp() = 0;
    virtual void closeDoubleUp() = 0;

    // --- Free games ------------------------------------------------------------
    // The award; `done` once the game is to wait for the key.
    virtual void presentAward(std::function<void()> done) = 0;
    virtual void awardShown() = 0;
    virtual void promptFreeGamesKey() = 0;
    virtual void hideAward() = 0;
    virtual void freeGamesEnding() = 0;
    virtual void showFreeGamesTotal() = 0;
    virtual void hideFreeGamesTotal() = 0;

    // --- Info pages ------------------------------------------------------------
    virtual int infoPageCount() const = 0;
    // Slides page `index` in; `shown` once it stands.
    virtual void openInfoPage(int index, std::function<void()> shown) = 0;
    virtual void closeInfoPages() = 0;
};

}  // namespace qs

#pragma once

#include "account/money.h"
#include "slots/engine/math/win_actions.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace qs {

class BetLines;
class Celebration;
class ReelsPresenter;
class SlotGameHooks;
class SlotScene;

// The spin's wins shown one after the other once the reels have settled:
// each action (a paying line, the scatter, a game's own) for as long as its
// sound lasts, its symbols animating, the credits counting up in the message
// area; onPassEnded runs after one pass. The game's hooks build and show the
// actions; the engine's way is here for them to use.
class WinList {
public:
    WinList(SlotScene& scene, SlotGameHooks& hooks, BetLines& lines, ReelsPresenter& reels, Celebration& celebration)
        : scene(scene), hooks(hooks), lines(lines), reels(reels), celebration(celebration) {}

    // Starts the pass over the spin's wins; false, with nothing shown, when
    // it has none.
    bool present();
    std::function<void()> onPassEnded;
    // The pass is over: the celebration ends, every action is hidden. Unless
    // free games were awarded, a later showNext() steps on without ending it again.
    void endPass(bool awarded);
    // Once the win is taken or goes into the double-up, its symbols rest again.
    void stopAnimations();

    // --- For the game's hooks ---------------------------------------------------
    const std::vector<WinAction>& actions() const { return winActions; }
    // Shows the next action (or ends the pass after the last).
    void showNext();
    int winnerPaid() const { return paidSoFar; }  // credits shown so far in this pass
    void addWinnerPaid(int credits) { paidSoFar += credits; }
    int totalWin() const { return spinWin; }      // the spin's whole win, credits
    void setTotalWin(int credits) { spinWin = credits; }
    // The round's win as far as the pass has shown it, credits.
    Money winShown() const;
    // The engine's way of showing, hiding and paying an action.
    int showEngineAction(int index);
    void hideEngineAction(int index);
    void showEngineWinnerPaid();
    // Plays a win's sound by the symbol row and count (after a ring for a big
    // win); returns how long the win stays, in ms.
    int playWinSound(int row, int count, int win);

private:
    void startAnimations();
    std::set<int> winningCells() const;
    std::int64_t passDuration() const;

    SlotScene& scene;
    SlotGameHooks& hooks;
    BetLines& lines;
    ReelsPresenter& reels;
    Celebration& celebration;

    std::vector<WinAction> winActions;
    int actionIndex = 0;
    int paidSoFar = 0;
    int spinWin = 0;
    bool passStarted = false;
    bool passEnded = false;
};

}  // namespace qs

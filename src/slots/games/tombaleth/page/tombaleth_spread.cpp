/*
 * Plays the bonus symbol's win as a chain of timed steps. The entry call queues the positions to
 * turn and resets the counters, then one step function rearms the same timer until the queue and
 * then the played lines are used up. The music is silenced at the start and looped again by the
 * last step.
 */
#include "slots/engine/page/present/bet_lines.h"

#include "client/money_text.h"
#include "slots/engine/page/present/reels_presenter.h"
#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_scene.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/page/tombaleth_hooks.h"
#include "slots/games/tombaleth/page/tombaleth_timings.h"

#include <algorithm>

namespace qs {

// The bonus symbol's pay: it turns the rest of each of its reels into itself,
// one position every 400 ms, then pays every played line one after the
// other, 300 ms each. Returns the entry's whole time, which ends 300 ms
// after the last line has been hidden.
int TombalethHooks::showBonusWinAction(const WinAction& action) {
    scene().removeAllSounds();
    // The positions come from the game's slots because buildWinActions has emptied action.cells.
    const std::vector<int> bonusCells = cellsHolding(scene().game().slots, state().bonusSymbol);
    showPicturesStill(bonusCells);
    transformSlots.clear();
    for (const int cell : bonusCells) {
        // Cells are numbered reel by reel: with three rows, cell 7 is reel 2, row 1, and queues 6
        // and 8.
        const int reel = cell / rowCount;
        for (int row = 0; row < rowCount; ++row) {
            if (cellOf(reel, row) != cell) {
                transformSlots.push_back(cellOf(reel, row));
            }
        }
    }
    transformIndex = 0;
    bonusLine = 0;
    // Already one line's pay, since buildWinActions divided the entry's win by the lines.
    bonusLineWin = action.win;
    showBonusWinStep();
    const int transforms = static_cast<int>(transformSlots.size());
    // The first step runs at once, so 6 turns and 10 lines hide the last line at 2400 + 3000 =
    // 5400 ms; the extra line's time makes it 5700.
    return tombalethTimings.transformSlotTimeout * transforms +
           tombalethTimings.transformedLineTimeout * (scene().game().lines + 1);
}

// While it pays, every other position stands dimmed and the bonus symbol marked.
void TombalethHooks::showPicturesStill(const std::vector<int>& bonusCells) {
    for (int cell = 0; cell < reelCount * rowCount; ++cell) {
        if (MovieClip* picture = parts().reels.pictureAt(cell)) {
            const bool bonus = std::find(bonusCells.begin(), bonusCells.end(), cell) != bonusCells.end();
            picture->gotoAndStop(bonus ? "f3" : "f2");
        }
    }
}

void TombalethHooks::showBonusWinStep() {
    if (transformIndex < transformSlots.size()) {
        transformNextSlot();
        scene().after(bonusWinActionTimer, tombalethTimings.transformSlotTimeout, [this] { showBonusWinStep(); });
        return;
    }
    // Showing the last line still rearms the timer, so that line stays up its full time before the
    // end step.
    if (bonusLine < scene().game().lines) {
        showBonusLine();
        scene().after(bonusWinActionTimer, tombalethTimings.transformedLineTimeout, [this] { showBonusWinStep(); });
        return;
    }
    endBonusWinAction();
}

void TombalethHooks::transformNextSlot() {
    const int cell = transformSlots[transformIndex++];
    const int reel = cell / rowCount;
    if (MovieClip* clip = parts().reels.reels().getSlotMc(reel, cell % rowCount)) {
        // Frames count from 1 and symbols from 0. Only the clip changes here; the game's slots
        // keep the symbols that landed.
        clip->gotoAndStop(state().bonusSymbol + 1);
        if (MovieClip* picture = parts().reels.pictureAt(cell)) {
            picture->gotoAndStop("f3");
        }
    }
    scene().playSound("SoundTBLBonusTransformSlot");
}

void TombalethHooks::showBonusLine() {
    if (bonusLine == 0) {
        // The whole reels the bonus symbol now covers start their spread animation.
        for (int cell = 0; cell < reelCount * rowCount; ++cell) {
            // Turned positions are absent from the game's slots, so the queue is searched too.
            const bool covered = scene().game().slots[cell] == state().bonusSymbol ||
                                 std::find(transformSlots.begin(), transformSlots.end(), cell) !=
                                     transformSlots.end();
            MovieClip* picture = covered ? parts().reels.pictureAt(cell) : nullptr;
            if (picture) {
                picture->gotoAndPlay("f4");
            }
        }
    } else {
        parts().lines.removeLine(bonusLine);
    }
    // Lines are numbered from 1, so the count moves on only after the previous line is removed.
    ++bonusLine;
    // The paid amount grows line by line.
    parts().wins.addWinnerPaid(bonusLineWin);
    scene().setText("win_action_type_txt", "LINE PAYS");
    scene().setText("win_action_paid_txt", creditsAmount(bonusLineWin));
    showWinnerPaid();
    parts().lines.showLine(bonusLine, 1);
    scene().playSound("SoundTBLBonusLineWin");
}

void TombalethHooks::endBonusWinAction() {
    parts().lines.removeLine(bonusLine);
    scene().setText("win_action_type_txt", "");
    scene().setText("win_action_paid_txt", "");
    scene().loopSound("Sound" + scene().presentation().bonusMusicSound);
}

}  // namespace qs

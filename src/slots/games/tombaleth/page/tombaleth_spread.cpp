#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/page/tombaleth_game.h"
#include "slots/games/tombaleth/page/tombaleth_timings.h"

#include <algorithm>

namespace qs {

// The bonus symbol's pay: it turns the rest of each of its reels into itself,
// one position every 400 ms, then pays every played line one after the
// other, 300 ms each. Returns the entry's whole time, which ends 300 ms
// after the last line has been hidden.
int TombalethGame::showBonusWinAction(const WinAction& action) {
    removeAllSounds();
    const std::vector<int> bonusCells = cellsHolding(game.slots, state.bonusSymbol);
    showPicturesStill(bonusCells);
    transformSlots.clear();
    for (const int cell : bonusCells) {
        const int reel = cell / rowCount;
        for (int row = 0; row < rowCount; ++row) {
            if (cellOf(reel, row) != cell) {
                transformSlots.push_back(cellOf(reel, row));
            }
        }
    }
    transformIndex = 0;
    bonusLine = 0;
    bonusLineWin = action.win;
    showBonusWinStep();
    const int transforms = static_cast<int>(transformSlots.size());
    return tombalethTimings.transformSlotTimeout * transforms +
           tombalethTimings.transformedLineTimeout * (game.lines + 1);
}

// While it pays, every other position stands dimmed and the bonus symbol marked.
void TombalethGame::showPicturesStill(const std::vector<int>& bonusCells) {
    for (int cell = 0; cell < reelCount * rowCount; ++cell) {
        if (MovieClip* picture = pictureAt(cell)) {
            const bool bonus = std::find(bonusCells.begin(), bonusCells.end(), cell) != bonusCells.end();
            picture->gotoAndStop(bonus ? "f3" : "f2");
        }
    }
}

void TombalethGame::showBonusWinStep() {
    if (transformIndex < transformSlots.size()) {
        transformNextSlot();
        after(bonusWinActionTimer, tombalethTimings.transformSlotTimeout, [this] { showBonusWinStep(); });
        return;
    }
    if (bonusLine < game.lines) {
        showBonusLine();
        after(bonusWinActionTimer, tombalethTimings.transformedLineTimeout, [this] { showBonusWinStep(); });
        return;
    }
    endBonusWinAction();
}

void TombalethGame::transformNextSlot() {
    const int cell = transformSlots[transformIndex++];
    const int reel = cell / rowCount;
    if (MovieClip* clip = slotReels->getSlotMc(reel, cell % rowCount)) {
        clip->gotoAndStop(state.bonusSymbol + 1);
        if (MovieClip* picture = pictureAt(cell)) {
            picture->gotoAndStop("f3");
        }
    }
    playSound("SoundTBLBonusTransformSlot");
}

void TombalethGame::showBonusLine() {
    if (bonusLine == 0) {
        // The whole reels the bonus symbol now covers start their spread animation.
        for (int cell = 0; cell < reelCount * rowCount; ++cell) {
            const bool covered = game.slots[cell] == state.bonusSymbol ||
                                 std::find(transformSlots.begin(), transformSlots.end(), cell) !=
                                     transformSlots.end();
            MovieClip* picture = covered ? pictureAt(cell) : nullptr;
            if (picture) {
                picture->gotoAndPlay("f4");
            }
        }
    } else {
        removeLine(bonusLine);
    }
    ++bonusLine;
    winnerPaid += bonusLineWin;
    setText("win_action_type_txt", "LINE PAYS");
    setText("win_action_paid_txt", std::to_string(bonusLineWin));
    showWinnerPaid();
    showLine(bonusLine, 1);
    playSound("SoundTBLBonusLineWin");
}

void TombalethGame::endBonusWinAction() {
    removeLine(bonusLine);
    setText("win_action_type_txt", "");
    setText("win_action_paid_txt", "");
    loopSound("Sound" + presentation.bonusMusicSound);
}

}  // namespace qs

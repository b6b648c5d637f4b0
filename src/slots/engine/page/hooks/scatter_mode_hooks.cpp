/*
 * Adds scatter behaviour to the standard slot hooks. Scatters get a still label when placed and a
 * winning label when animated, and three of them add an entry behind the line wins, which
 * showWinAction() captions. The background changes at the award and goes back when the total is
 * hidden.
 */
#include "slots/engine/page/hooks/scatter_mode_hooks.h"

#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_reels.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

void ScatterModeHooks::setUpArtwork() { showFreeGamesBackground(false); }

void ScatterModeHooks::placeSymbol(MovieClip& clip, int symbol, int reel) const {
    SlotReels::placePlainSymbol(clip, symbol, reel);
    if (symbol == scene().tables().bonusSlotIndex && clip.numChildren() > 0) {
        if (auto* picture = dynamic_cast<MovieClip*>(clip.childAt(0))) {
            // The inner picture is moved after the plain placement, which has to put the symbol's
            // own picture in the clip first.
            picture->gotoAndStop(scatterLabel(reel, false));
        }
    }
}

SpinContext ScatterModeHooks::modeContext() const {
    SpinContext context;
    // Until the first free game has started the total reads 0, even when free games are already
    // awarded.
    context.freeGamesTotal = freeGamesStarted() ? scene().tables().freeGames : 0;
    return context;
}

std::vector<WinAction> ScatterModeHooks::buildWinActions(int multiplier) {
    std::vector<WinAction> actions = SlotGameHooks::buildWinActions(multiplier);
    const int scatter = scene().tables().bonusSlotIndex;
    std::vector<int> scatters = cellsHolding(scene().game().slots, scatter);
    // Exactly three scatters make the entry; two or four add nothing.
    if (scatters.size() == 3) {
        WinAction bonus;
        bonus.type = WinActionType::scatter;
        bonus.slot = scatter;
        bonus.slots = 3;
        bonus.cells = std::move(scatters);
        actions.push_back(std::move(bonus));
    }
    return actions;
}

std::string ScatterModeHooks::winAnimationLabel(int cell) const {
    // Cells run reel by reel: with a rowCount of 3, cell 7 is on reel 7 / 3 = 2.
    return scene().game().slots[cell] == scene().tables().bonusSlotIndex ? scatterLabel(cell / rowCount, true) : "f1";
}

// The scatter entry pays nothing and has no sound, so it takes no time.
int ScatterModeHooks::showWinAction(int index) {
    const int duration = SlotGameHooks::showWinAction(index);
    if (parts().wins.actions()[index].type != WinActionType::line) {
        scene().setText("win_action_type_txt", "BONUS PAYS");
        scene().setText("win_action_paid_txt", "");
    }
    return duration;
}

void ScatterModeHooks::presentAward(std::function<void()> done) {
    showFreeGamesBackground(true);
    SlotGameHooks::presentAward(std::move(done));
}

void ScatterModeHooks::hidingFreeGamesTotal() { showFreeGamesBackground(false); }

}  // namespace qs

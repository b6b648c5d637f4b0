/*
 * Supplies the engine's default for the points where a game may differ, mostly by handing the call
 * to a presenter or to the scene. The defaults keep nothing between calls and read the game's
 * current state through the scene each time. They all reach the page through the parts given to
 * attach, which must therefore have run first.
 */
#include "slots/engine/page/slot_game_hooks.h"

#include "slots/engine/page/present/free_games_messages.h"
#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_reels.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

void SlotGameHooks::placeSymbol(MovieClip& clip, int symbol, int reel) const {
    SlotReels::placePlainSymbol(clip, symbol, reel);
}

SpinContext SlotGameHooks::fillerContext() const { return scene().math().spinContext(scene().game()); }

SpinContext SlotGameHooks::presentationContext() const { return scene().math().spinContext(scene().game()); }

// The spin that has just awarded free games was paid without the multiplier.
int SlotGameHooks::presentationMultiplier() const {
    return qs::presentationMultiplier(scene().math(), scene().game());
}

void SlotGameHooks::startSpinSounds(bool) {
    scene().removeAllSounds();
    scene().loopSound("SoundReeling");
}

void SlotGameHooks::stopSpinSounds() { scene().removeAllSounds(); }

std::vector<WinAction> SlotGameHooks::buildWinActions(int multiplier) {
    const SlotGameProperties& game = scene().game();
    // The context comes from the virtual presentationContext, so a game that overrides that one
    // hook also changes how its wins are listed.
    return winActions(scene().math(), game.slots, game.lines, game.betPerLine, multiplier, presentationContext());
}

std::string SlotGameHooks::winAnimationLabel(int) const { return "f1"; }

int SlotGameHooks::showWinAction(int index) { return parts().wins.showEngineAction(index); }

void SlotGameHooks::afterWinAction(int, int duration) {
    // By default this timer carries the pass: each shown action schedules the next.
    scene().after(scene().names().winAnimation, duration, [this] { parts().wins.showNext(); });
}

void SlotGameHooks::hideWinAction(int index) { parts().wins.hideEngineAction(index); }

void SlotGameHooks::showWinnerPaid() { parts().wins.showEngineWinnerPaid(); }

void SlotGameHooks::presentAward(std::function<void()> done) { parts().freeGames.presentAward(std::move(done)); }

void SlotGameHooks::showFreeGamesBanner(bool shown) { parts().freeGames.showBanner(shown); }

}  // namespace qs

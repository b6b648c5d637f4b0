#include "slots/games/tombaleth/page/tombaleth_hooks.h"

#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_page.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/tombaleth.h"

#include <algorithm>

namespace qs {

std::shared_ptr<Page> Tombaleth::makePage(GameClient& client) {
    return std::make_shared<SlotPage>(client, tombalethMath(), presentation(), std::make_unique<TombalethHooks>());
}

TombalethProperties& TombalethHooks::state() const { return scene().gameAs<TombalethProperties>(); }

bool TombalethHooks::marksBonusSymbol() const { return scene().game().freeGame != 0 && state().bonusSymbol >= 0; }

MovieClip& TombalethHooks::book() const { return scene().clip("bonus_book_mc"); }

// --- Opening ----------------------------------------------------------------------

void TombalethHooks::setUpArtwork() {
    MovieClip& bonusBook = book();
    bonusBook.gotoAndStop(1);
    bonusBook.visible = false;
    // Opening during a round (the wait for a key): the free-games frame and the book at rest.
    const SlotGameProperties& game = scene().game();
    const bool freeGameDue = game.freeGames > game.freeGame;
    musicDue = freeGameDue;
    if (freeGameDue && state().bonusSymbol >= 0) {
        showFramePartsAtRest();
        showRestingBook();
    }
}

// --- Reels --------------------------------------------------------------------------

// In free games the bonus symbol lands in its marked look.
void TombalethHooks::placeSymbol(MovieClip& clip, int symbol, int reel) const {
    SlotGameHooks::placeSymbol(clip, symbol, reel);
    if (symbol == state().bonusSymbol && marksBonusSymbol() && clip.numChildren() > 0) {
        if (auto* picture = dynamic_cast<MovieClip*>(clip.childAt(0))) {
            picture->gotoAndStop("f3");
        }
    }
}

// A free spin keeps the free-games music: only the one-shots stop and the
// reel loop stays silent. The first spin after a wait for a key starts it.
void TombalethHooks::startSpinSounds(bool freeSpin) {
    if (freeSpin) {
        scene().removeSimpleSounds();
        if (musicDue) {
            scene().loopSound("Sound" + scene().presentation().bonusMusicSound);
            musicDue = false;
        }
        return;
    }
    SlotGameHooks::startSpinSounds(freeSpin);
}

void TombalethHooks::stopSpinSounds() {
    if (scene().game().freeGame == 0) {
        scene().removeAllSounds();
    }
}

// --- Win list -------------------------------------------------------------------------

// The bonus symbol pays only once free games have started; the awarding spin
// of the base game is shown as it was paid, without it.
SpinContext TombalethHooks::presentationContext() const {
    SpinContext context = scene().math().spinContext(scene().game());
    if (scene().game().freeGame == 0) {
        context.bonusSymbol = -1;
    }
    return context;
}

std::vector<WinAction> TombalethHooks::buildWinActions(int multiplier) {
    std::vector<WinAction> actions = SlotGameHooks::buildWinActions(multiplier);
    const SlotGameProperties& game = scene().game();
    const int bonus = presentationContext().bonusSymbol;
    for (WinAction& action : actions) {
        if (action.type == WinActionType::bonus) {
            // Shown line by line: the entry's win is one line's pay, and its
            // positions keep their marked look until the spread animates them.
            action.win /= game.lines;
            action.cells.clear();
            continue;
        }
        if (action.type == WinActionType::line && action.slot == TombalethMath::book) {
            action.slot = TombalethMath::highestSymbol;  // a line of books only sounds as the row it pays from
        }
        if (bonus >= 0) {
            std::erase_if(action.cells, [&](int cell) { return game.slots[cell] == bonus; });
        }
    }
    return actions;
}

int TombalethHooks::showWinAction(int index) {
    const WinAction& action = parts().wins.actions()[index];
    if (action.type == WinActionType::bonus) {
        return showBonusWinAction(action);
    }
    return SlotGameHooks::showWinAction(index);
}

}  // namespace qs

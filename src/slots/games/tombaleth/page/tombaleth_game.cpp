#include "slots/games/tombaleth/page/tombaleth_game.h"

#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/tombaleth.h"

#include <algorithm>

namespace qs {

std::shared_ptr<Page> Tombaleth::makePage(GameClient& client) { return std::make_shared<TombalethGame>(client); }

TombalethGame::TombalethGame(GameClient& client)
    : SlotPage(client, tombalethMath(), Tombaleth::presentation()), state(gameStateAs<TombalethProperties>()) {
    open();
}

TombalethGame::~TombalethGame() = default;

// --- Opening ----------------------------------------------------------------------

void TombalethGame::setUpGameArtwork() {
    reels().setSymbolPlacer([this](MovieClip& clip, int symbol, int reel) { placeSymbol(clip, symbol, reel); });
    // The reels were built before the placer was set: show their symbols again in this round's looks.
    for (int index = 0; index < SlotReels::clipCount; ++index) {
        MovieClip& clip = *reels().clipAt(index);
        reels().showSymbol(clip, clip.currentFrame() - 1, index / SlotReels::clipsPerReel);
    }
    MovieClip& bonusBook = book();
    bonusBook.gotoAndStop(1);
    bonusBook.visible = false;
    // Opening during a round (the wait for a key): the free-games frame and the book at rest.
    musicDue = freeGameDue();
    if (freeGameDue() && state.bonusSymbol >= 0) {
        showFramePartsAtRest();
        showRestingBook();
    }
}

// --- Reels --------------------------------------------------------------------------

// In free games the bonus symbol lands in its marked look.
void TombalethGame::placeSymbol(MovieClip& clip, int symbol, int reel) const {
    SlotReels::placePlainSymbol(clip, symbol, reel);
    if (symbol == state.bonusSymbol && marksBonusSymbol() && clip.numChildren() > 0) {
        if (auto* picture = dynamic_cast<MovieClip*>(clip.childAt(0))) {
            picture->gotoAndStop("f3");
        }
    }
}

// A free spin keeps the free-games music: only the one-shots stop and the
// reel loop stays silent. The first spin after a wait for a key starts it.
void TombalethGame::startSpinSounds(bool freeSpin) {
    if (freeSpin) {
        removeSimpleSounds();
        if (musicDue) {
            loopSound("Sound" + presentation.bonusMusicSound);
            musicDue = false;
        }
        return;
    }
    SlotPage::startSpinSounds(freeSpin);
}

void TombalethGame::stopSpinSounds() {
    if (game.freeGame == 0) {
        removeAllSounds();
    }
}

// --- Win list -------------------------------------------------------------------------

// The bonus symbol pays only once free games have started; the awarding spin
// of the base game is shown as it was paid, without it.
SpinContext TombalethGame::presentationContext() const {
    SpinContext context = math.spinContext(game);
    if (game.freeGame == 0) {
        context.bonusSymbol = -1;
    }
    return context;
}

std::vector<WinAction> TombalethGame::buildWinActions(int multiplier) {
    std::vector<WinAction> actions = SlotPage::buildWinActions(multiplier);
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

int TombalethGame::showWinAction(int index) {
    const WinAction& action = winActions[index];
    if (action.type == WinActionType::bonus) {
        return showBonusWinAction(action);
    }
    return SlotPage::showWinAction(index);
}

}  // namespace qs

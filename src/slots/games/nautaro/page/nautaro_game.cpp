/*
 * Puts Nautaro's own look on the engine's slot page: scatter pictures chosen by reel and mode, a
 * second background, and a win entry for three scatters. The overrides that change what is shown
 * let SlotPage do its work and adjust the result before or after it. The choice of mode hangs on
 * freeGamesStarted(), which labels and spin contexts ask afresh at each call, while the background
 * is switched explicitly by the award and the end of the bonus.
 */
#include "slots/games/nautaro/page/nautaro_game.h"

#include "slots/games/nautaro/math/nautaro_math.h"
#include "slots/games/nautaro/nautaro.h"

namespace qs {

std::shared_ptr<Page> Nautaro::makePage(GameClient& client) { return std::make_shared<NautaroGame>(client); }

// open() runs here and not in the protected constructor, because virtual calls made during
// construction reach only the class being built. A game derived from this one must therefore call
// open() itself, once its own overrides are in force.
NautaroGame::NautaroGame(GameClient& client) : NautaroGame(client, nautaroMath(), Nautaro::presentation()) {
    open();
}

NautaroGame::NautaroGame(GameClient& client, const SlotMath& gameMath, const SlotPresentation& look)
    : SlotPage(client, gameMath, look) {}

bool NautaroGame::freeGamesStarted() const { return game.freeGame > 0; }

// Reels 0, 2 and 4 have their own pictures: f1/f2, f5/f6, f9/f10 in the base
// game and f3/f4, f7/f8, f11/f12 once the free games have started.
std::string NautaroGame::scatterLabel(int reel, bool winning) const {
    // The integer division turns reels 0, 2 and 4 into 0, 4 and 8. A winning scatter on reel 2 in
    // free games gives 4 + 2 + 2, so "f8"; a still one on reel 4 in the base game gives 8 + 0 + 1,
    // so "f9".
    const int reelPictures = 4 * (reel / 2);
    const int mode = freeGamesStarted() ? 2 : 0;
    return "f" + std::to_string(reelPictures + mode + (winning ? 2 : 1));
}

void NautaroGame::showFreeGamesBackground(bool freeGames) {
    clip("background_mc").gotoAndStop(freeGames ? 2 : 1);
}

// The reels were built before this hook: their scatters get their pictures now.
void NautaroGame::setUpGameArtwork() {
    showFreeGamesBackground(false);
    // The placer captures this page by pointer, so it must not be called after the page is gone.
    // It is set before the loop so that the symbols shown there go through it.
    reels().setSymbolPlacer([this](MovieClip& clip, int symbol, int reel) { placeSymbol(clip, symbol, reel); });
    for (int index = 0; index < SlotReels::clipCount; ++index) {
        MovieClip& clip = *reels().clipAt(index);
        // Frames count from 1 and symbols from 0, hence the minus one. Clips are numbered reel by
        // reel, so the division gives the reel.
        reels().showSymbol(clip, clip.currentFrame() - 1, index / SlotReels::clipsPerReel);
    }
}

void NautaroGame::placeSymbol(MovieClip& clip, int symbol, int reel) const {
    // The plain placing comes first; the scatter's label is then set on the clip's first child. A
    // clip without children, or whose first child is no MovieClip, keeps its plain look.
    SlotReels::placePlainSymbol(clip, symbol, reel);
    if (symbol == tables.bonusSlotIndex && clip.numChildren() > 0) {
        if (auto* picture = dynamic_cast<MovieClip*>(clip.childAt(0))) {
            picture->gotoAndStop(scatterLabel(reel, false));
        }
    }
}

// These games read the free-games total as a mere flag.
SpinContext NautaroGame::modeContext() const {
    SpinContext context;
    // The total is 0 or the table's 10 and does not grow with further awards. Between the award
    // and the first free game it is still 0, as freeGame has not yet passed 0.
    context.freeGamesTotal = freeGamesStarted() ? tables.freeGames : 0;
    return context;
}

SpinContext NautaroGame::fillerContext() const { return modeContext(); }

SpinContext NautaroGame::presentationContext() const { return modeContext(); }

std::vector<WinAction> NautaroGame::buildWinActions(int multiplier) {
    std::vector<WinAction> actions = SlotPage::buildWinActions(multiplier);
    std::vector<int> scatters = cellsHolding(game.slots, tables.bonusSlotIndex);
    // Only exactly three scatters add an entry, and it goes behind those of the engine. The size
    // is read before the cells are moved out of the list.
    if (scatters.size() == 3) {
        WinAction bonus;
        bonus.type = WinActionType::scatter;
        bonus.slot = tables.bonusSlotIndex;
        bonus.slots = 3;
        bonus.cells = std::move(scatters);
        actions.push_back(std::move(bonus));
    }
    return actions;
}

std::string NautaroGame::winAnimationLabel(int cell) const {
    // Dividing the cell by rowCount gives its reel, which picks the scatter's win animation; other
    // symbols have theirs at "f1".
    return game.slots[cell] == tables.bonusSlotIndex ? scatterLabel(cell / rowCount, true) : "f1";
}

// The scatter entry pays nothing and has no sound, so it takes no time.
int NautaroGame::showWinAction(int index) {
    // The engine's version runs first, since the texts below must replace what it has written.
    // index must be a valid place in winActions.
    const int duration = SlotPage::showWinAction(index);
    if (winActions[index].type != WinActionType::line) {
        setText("win_action_type_txt", "BONUS PAYS");
        setText("win_action_paid_txt", "");
    }
    return duration;
}

void NautaroGame::showBonusWin() {
    // Set outright and not from freeGamesStarted(), which can still be false at the award.
    showFreeGamesBackground(true);
    SlotPage::showBonusWin();
}

void NautaroGame::hideBonus() {
    showFreeGamesBackground(false);
    SlotPage::hideBonus();
}

}  // namespace qs

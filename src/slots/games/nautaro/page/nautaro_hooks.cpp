/*
 * Joins the engine's SlotPage to hooks that choose scatter pictures and background for the current
 * mode.
 */
#include "slots/games/nautaro/page/nautaro_hooks.h"

#include "slots/engine/page/slot_page.h"
#include "slots/games/nautaro/nautaro.h"

namespace qs {

std::shared_ptr<Page> Nautaro::makePage(GameClient& client) {
    return std::make_shared<SlotPage>(client, nautaroMath(), presentation(), std::make_unique<NautaroHooks>());
}

bool NautaroHooks::freeGamesStarted() const { return scene().game().freeGame > 0; }

std::string NautaroHooks::scatterLabel(int reel, bool winning) const {
    // Integer division turns reels 0, 2 and 4 into offsets 0, 4 and 8, so a winning scatter on
    // reel 2 in free games gives 4 + 2 + 2, label f8.
    const int reelPictures = 4 * (reel / 2);
    const int mode = freeGamesStarted() ? 2 : 0;
    return "f" + std::to_string(reelPictures + mode + (winning ? 2 : 1));
}

void NautaroHooks::showFreeGamesBackground(bool freeGames) { scene().clip("background_mc").gotoAndStop(freeGames ? 2 : 1); }

}  // namespace qs

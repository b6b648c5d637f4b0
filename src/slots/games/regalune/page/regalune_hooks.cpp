#include "slots/games/regalune/page/regalune_hooks.h"

#include "client/money_text.h"

#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_page.h"
#include "slots/games/regalune/math/regalune_math.h"
#include "slots/games/regalune/regalune.h"

namespace qs {

std::shared_ptr<Page> Regalune::makePage(GameClient& client) {
    return std::make_shared<SlotPage>(client, regaluneMath(), presentation(), std::make_unique<RegaluneHooks>());
}

void RegaluneHooks::setUpArtwork() {
    const SlotGameProperties& game = scene().game();
    bonusMusicDue = game.freeGames > game.freeGame;
}

// During free games only the one-shots go, so the music plays on; the reel
// loop belongs to the base game.
void RegaluneHooks::startSpinSounds(bool freeSpin) {
    if (!freeSpin) {
        SlotGameHooks::startSpinSounds(freeSpin);
        return;
    }
    scene().removeSimpleSounds();
    if (bonusMusicDue) {
        bonusMusicDue = false;
        scene().loopSound("Sound" + scene().presentation().bonusMusicSound);
    }
}

// The spin that awards free games keeps its reel loop through its win; the
// announcement sweeps it away.
void RegaluneHooks::stopSpinSounds() {
    if (scene().game().freeGames == 0) {
        SlotGameHooks::stopSpinSounds();
    }
}

void RegaluneHooks::showWinnerPaid() {
    SlotGameHooks::showWinnerPaid();
    if (scene().part("win_bonus_message_mc").visible) {
        showFreeGamesWin(parts().wins.winShown());
    }
}

// The free-games win shows exactly while the free-games banner does.
void RegaluneHooks::showFreeGamesBanner(bool shown) {
    SlotGameHooks::showFreeGamesBanner(shown);
    scene().show("win_bonus_message_mc", shown);
    if (shown) {
        showFreeGamesWin(scene().game().paid());
    }
}

void RegaluneHooks::showFreeGamesWin(Money credits) {
    scene().setText("win_bonus_message_mc.win_txt", creditsAmount(credits));
}

}  // namespace qs

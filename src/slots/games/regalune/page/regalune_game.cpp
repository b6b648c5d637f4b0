#include "slots/games/regalune/page/regalune_game.h"

#include "slots/games/regalune/math/regalune_math.h"
#include "slots/games/regalune/regalune.h"

namespace qs {

std::shared_ptr<Page> Regalune::makePage(GameClient& client) { return std::make_shared<RegaluneGame>(client); }

RegaluneGame::RegaluneGame(GameClient& client) : SlotPage(client, regaluneMath(), Regalune::presentation()) { open(); }

void RegaluneGame::setUpGameArtwork() { bonusMusicDue = freeGameDue(); }

// During free games only the one-shots go, so the music plays on; the reel
// loop belongs to the base game.
void RegaluneGame::startSpinSounds(bool freeSpin) {
    if (!freeSpin) {
        SlotPage::startSpinSounds(freeSpin);
        return;
    }
    removeSimpleSounds();
    if (bonusMusicDue) {
        bonusMusicDue = false;
        loopSound("Sound" + presentation.bonusMusicSound);
    }
}

// The spin that awards free games keeps its reel loop through its win; the
// announcement sweeps it away.
void RegaluneGame::stopSpinSounds() {
    if (game.freeGames == 0) {
        SlotPage::stopSpinSounds();
    }
}

void RegaluneGame::waitBonus() {
    SlotPage::waitBonus();
    bonusMusicDue = true;
}

void RegaluneGame::showWinnerPaid() {
    SlotPage::showWinnerPaid();
    if (part("win_bonus_message_mc").visible) {
        showFreeGamesWin(game.paid() + winnerPaid - totalWin);
    }
}

// The free-games win shows exactly while the free-games banner does.
void RegaluneGame::showFreeGamesBanner(bool shown) {
    SlotPage::showFreeGamesBanner(shown);
    show("win_bonus_message_mc", shown);
    if (shown) {
        showFreeGamesWin(game.paid());
    }
}

void RegaluneGame::showFreeGamesWin(Money credits) {
    setText("win_bonus_message_mc.win_txt", std::to_string(credits));
}

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_game_hooks.h"

#include "account/money.h"

namespace qs {

// Game id 69: music through the free spins (the reel loop and the landing's
// sweep of sounds leave it alone) and a running display of the free-games win.
class RegaluneHooks : public SlotGameHooks {
public:
    void setUpArtwork() override;
    void startSpinSounds(bool freeSpin) override;
    void stopSpinSounds() override;
    void awardShown() override { bonusMusicDue = true; }
    void showWinnerPaid() override;
    void showFreeGamesBanner(bool shown) override;

private:
    void showFreeGamesWin(Money credits);

    // The next free spin starts the music: the first one after the key that
    // starts the free games (the announcement before it removed every sound).
    bool bonusMusicDue = false;
};

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_page.h"

namespace qs {

// Game id 69: Ondavira's page on Regalune's tables, with music through the
// free spins (the reel loop and the landing's sweep of sounds leave it
// alone) and a running display of the free-games win.
class RegaluneGame : public SlotPage {
public:
    explicit RegaluneGame(GameClient& client);

protected:
    void setUpGameArtwork() override;
    void startSpinSounds(bool freeSpin) override;
    void stopSpinSounds() override;
    void waitBonus() override;
    void showWinnerPaid() override;
    void showFreeGamesBanner(bool shown) override;

private:
    void showFreeGamesWin(Money credits);

    // The next free spin starts the music: the first one after the key that
    // starts the free games (the announcement before it removed every sound).
    bool bonusMusicDue = false;
};

}  // namespace qs

#pragma once

#include "client/sound_manager.h"
#include "slots/engine/page/slot_game_hooks.h"
#include "slots/games/pirrano/page/pirrano_win_list.h"

#include <array>

namespace qs {

// Game id 17: Pirrano's pirates. Figures in their boats leave the ship,
// move one reel right at each free spin (the reels keep spinning until they
// have), cheer on their wins, swim to the chests they open and are eaten by
// sharks. The win list leads with the ship's entry, then sharks, chests,
// lines and scatters; the award needs no wait.
//
// Sections: pirrano_hooks.cpp (round, sounds, win list, free games),
// pirrano_figures.cpp (the figures, the ship's leaving and the chest chain).
class PirranoHooks : public SlotGameHooks {
public:
    static constexpr const char* chestWinTimer = "PirranoChestWin";

    // The figure standing on a reel (0: just left the ship), or null.
    MovieClip* pirateFigure(int reel) const { return piratesMc[reel].get(); }
    const std::vector<PirranoWinEntry>& winEntries() const { return entries; }

    void setUpArtwork() override;
    void placeSymbol(MovieClip& clip, int symbol, int reel) const override;
    SpinContext fillerContext() const override;
    SpinContext presentationContext() const override;
    void startSpinSounds(bool freeSpin) override;
    void stopSpinSounds() override {}  // the win list stops them
    bool holdsReelStop() const override { return boatsMoving && !boatMovingEnded; }
    std::vector<WinAction> buildWinActions(int multiplier) override;
    int showWinAction(int index) override;
    void afterWinAction(int index, int duration) override;
    void hideWinAction(int index) override;
    void showWinnerPaid() override;
    void presentAward(std::function<void()> done) override;
    void freeGamesEnding() override;
    void hidingFreeGamesTotal() override { removeAllFigures(); }

private:
    using Handle = SoundManager::Handle;

    const PirranoMath& pirrano() const;
    bool freeGamesStarted() const;
    PirranoProperties& state() const;
    MovieClip* symbolPicture(int reel, int row) const;
    int playEntrySound(int combination, int win);
    void showLineEntry(const PirranoWinEntry& entry);

    // Figures (pirrano_figures.cpp).
    Container& piratesLayer() const;
    MovieClipPtr addFigure(int reel, int row);
    void removeFigure(int reel);
    void removeAllFigures();
    void startBoats();
    void onBoatMoved(MovieClip& figure);
    void watchShip();
    void startShipLeaving(int shipRow);
    void startChestChain(int index);
    void onSwimEnded(MovieClip& figure);
    void openChest();
    void onChestOpened();
    void swimBack();
    void endChestChain();

    std::vector<PirranoWinEntry> entries;
    std::array<MovieClipPtr, reelCount> piratesMc{};
    std::array<bool, reelCount> animatedPirates{};
    bool boatsMoving = false;      // figures started moving at this free spin
    bool boatMovingEnded = false;  // the first of them has arrived
    bool linesShown = false;       // a line entry was shown in this pass
    Handle boatSoundID = -1;
    Handle bonusMusicID = -1;
    Handle swimSoundID = -1;
    MovieClip* leavingShip = nullptr;  // the ship's picture while its pirate leaves
    int leavingShipRow = -1;

    // The chest chain: the entry on show, its figure and where it is.
    enum class ChestStep { none, swimmingOut, opening, shown, swimmingBack };
    int chestEntryIndex = -1;
    MovieClip* chestFigure = nullptr;
    ChestStep chestStep = ChestStep::none;
};

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_game_hooks.h"
#include "slots/games/tombaleth/math/tombaleth_properties.h"

#include <functional>
#include <vector>

namespace qs {

// Game id 18: the book of free games. At the first award a book opens,
// cycles the symbols and settles on the round's bonus symbol, then rests
// beside the reels; in every free game the bonus symbol lands marked,
// spreads over its reels and pays on every played line. The free spins keep
// their music playing from spin to spin.
//
// Sections:
//   tombaleth_hooks.cpp   opening, reel looks, spin sounds, the win list
//   tombaleth_spread.cpp  the bonus symbol's spread and pay
//   tombaleth_bonus.cpp   the award sequence with the book, the wait, the end
class TombalethHooks : public SlotGameHooks {
public:
    // Timer of the spread and pay steps, and of the book's two waits.
    static constexpr const char* bonusWinActionTimer = "TombalethBonusWinAction";
    static constexpr const char* openBookTimer = "TombalethOpenBook";
    static constexpr const char* selectSymbolTimer = "TombalethSelectSymbol";

    void setUpArtwork() override;
    void placeSymbol(MovieClip& clip, int symbol, int reel) const override;
    SpinContext presentationContext() const override;
    void startSpinSounds(bool freeSpin) override;
    void stopSpinSounds() override;
    std::vector<WinAction> buildWinActions(int multiplier) override;
    int showWinAction(int index) override;
    void presentAward(std::function<void()> done) override;
    void awardShown() override;
    void hidingFreeGamesTotal() override;

private:
    TombalethProperties& state() const;
    bool marksBonusSymbol() const;
    MovieClip& book() const;

    // The spread and pay of the bonus symbol (tombaleth_spread.cpp).
    int showBonusWinAction(const WinAction& action);
    void showBonusWinStep();
    void transformNextSlot();
    void showBonusLine();
    void endBonusWinAction();
    void showPicturesStill(const std::vector<int>& bonusCells);

    // The award sequence (tombaleth_bonus.cpp).
    void startFirstAward();
    void openBook();
    void openBookAnimation();
    void selectSymbol();
    void moveBookAnimation();
    void showRestingBook();
    void showFramePartsAtRest();
    void resetFrameParts();

    // The spread under way: positions still to turn, played lines still to show.
    std::vector<int> transformSlots;
    std::size_t transformIndex = 0;
    int bonusLine = 0;      // the line shown last, 0 before the first
    int bonusLineWin = 0;   // one line's pay, credits
    bool musicDue = false;  // the next free spin starts the free-games music
    std::function<void()> awardDone;  // the award's end: the wait for the key
};

}  // namespace qs

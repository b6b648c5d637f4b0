#pragma once

#include "slots/engine/page/slot_page.h"
#include "slots/games/tombaleth/math/tombaleth_properties.h"

#include <vector>

namespace qs {

// Game id 18: the engine's page with the book of free games. At the first
// award a book opens, cycles the symbols and settles on the round's bonus
// symbol, then rests beside the reels; in every free game the bonus symbol
// lands marked, spreads over its reels and pays on every played line. The
// free spins keep their music playing from spin to spin.
//
// Sections:
//   tombaleth_game.cpp    opening, reel looks, spin sounds, the win list
//   tombaleth_spread.cpp  the bonus symbol's spread and pay
//   tombaleth_bonus.cpp   the award sequence with the book, the wait, the end
class TombalethGame : public SlotPage {
public:
    explicit TombalethGame(GameClient& client);
    ~TombalethGame() override;

    // Timer of the spread and pay steps, and of the book's two waits.
    static constexpr const char* bonusWinActionTimer = "TombalethBonusWinAction";
    static constexpr const char* openBookTimer = "TombalethOpenBook";
    static constexpr const char* selectSymbolTimer = "TombalethSelectSymbol";

protected:
    void setUpGameArtwork() override;
    void startSpinSounds(bool freeSpin) override;
    void stopSpinSounds() override;
    SpinContext presentationContext() const override;
    std::vector<WinAction> buildWinActions(int multiplier) override;
    int showWinAction(int index) override;
    void showBonusWin() override;
    void waitBonus() override;
    void hideBonus() override;

private:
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

    // Reel looks.
    void placeSymbol(MovieClip& clip, int symbol, int reel) const;
    bool marksBonusSymbol() const { return game.freeGame != 0 && state.bonusSymbol >= 0; }
    MovieClip& book() const { return clip("bonus_book_mc"); }

    TombalethProperties& state;

    // The spread under way: positions still to turn, played lines still to show.
    std::vector<int> transformSlots;
    std::size_t transformIndex = 0;
    int bonusLine = 0;      // the line shown last, 0 before the first
    int bonusLineWin = 0;   // one line's pay, credits
    bool musicDue = false;  // the next free spin starts the free-games music
};

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_page.h"

#include <string>
#include <vector>

namespace qs {

// Game id 13: the engine's page on Nautaro's tables. Its presentation, its
// spinning fillers and its scatter pictures play the free games only once
// they have started; three scatters show a "BONUS PAYS" entry that pays
// nothing, each scatter reel has its own picture, and the background turns
// to its free-games look from the award until the total has been shown.
class NautaroGame : public SlotPage {
public:
    explicit NautaroGame(GameClient& client);

protected:
    // For a game built on this one; its own constructor calls open().
    NautaroGame(GameClient& client, const SlotMath& math, const SlotPresentation& presentation);

    // Whether the free games have started (a free game has been played).
    virtual bool freeGamesStarted() const;
    // The label of a scatter's picture on a reel: its still or its win animation.
    virtual std::string scatterLabel(int reel, bool winning) const;
    // The background of the base game or of the free games.
    virtual void showFreeGamesBackground(bool freeGames);

    void setUpGameArtwork() override;
    SpinContext fillerContext() const override;
    SpinContext presentationContext() const override;
    std::vector<WinAction> buildWinActions(int multiplier) override;
    std::string winAnimationLabel(int cell) const override;
    int showWinAction(int index) override;
    void showBonusWin() override;
    void hideBonus() override;

private:
    SpinContext modeContext() const;
    void placeSymbol(MovieClip& clip, int symbol, int reel) const;
};

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_game_hooks.h"

#include <string>
#include <vector>

namespace qs {

// Hooks for the games whose scatters look their own by reel or by mode and
// whose free-games look waits for the first free spin: the presentation, the
// spinning fillers and the scatter pictures play the free games only once
// they have started; three scatters show a "BONUS PAYS" entry that pays
// nothing; the background turns to its free-games look from the award until
// the total has been shown. A game says when its free games have started,
// which label a scatter shows and how its background turns.
class ScatterModeHooks : public SlotGameHooks {
public:
    void setUpArtwork() override;
    void placeSymbol(MovieClip& clip, int symbol, int reel) const override;
    SpinContext fillerContext() const override { return modeContext(); }
    SpinContext presentationContext() const override { return modeContext(); }
    std::vector<WinAction> buildWinActions(int multiplier) override;
    std::string winAnimationLabel(int cell) const override;
    int showWinAction(int index) override;
    void presentAward(std::function<void()> done) override;
    void hidingFreeGamesTotal() override;

protected:
    // Whether the free games have started (a free game has been played).
    virtual bool freeGamesStarted() const = 0;
    // The label of a scatter's picture on a reel: its still or its win animation.
    virtual std::string scatterLabel(int reel, bool winning) const = 0;
    // The background of the base game or of the free games.
    virtual void showFreeGamesBackground(bool freeGames) = 0;

private:
    // These games read the free-games total as a mere flag.
    SpinContext modeContext() const;
};

}  // namespace qs

#pragma once

#include "slots/engine/page/hooks/scatter_mode_hooks.h"

#include <string>
#include <vector>

namespace qs {

class SilvandroProperties;

// Game id 14: free games at a multiplier that grows by one with each award.
// While it is above 1, each line win is shown first as drawn and then, after
// the multiplication animation, multiplied. One scatter picture serves every
// reel; the background turns in two parts.
class SilvandroHooks : public ScatterModeHooks {
public:
    static constexpr const char* multiWinAnimationTimer = "SilvandroMultiWinAnimation";

    int bonusMultiplier() const { return currentBonusMulti; }

    void setUpArtwork() override;
    int presentationMultiplier() const override { return currentBonusMulti; }
    std::vector<WinAction> buildWinActions(int multiplier) override;
    int showWinAction(int index) override;
    void afterWinAction(int index, int duration) override;
    void presentAward(std::function<void()> done) override;
    void freeGamesEnding() override;
    void freeGamesTotalShown() override;
    void hidingFreeGamesTotal() override;

protected:
    bool freeGamesStarted() const override;
    std::string scatterLabel(int reel, bool winning) const override;
    void showFreeGamesBackground(bool freeGames) override;

private:
    SilvandroProperties& state() const;
    void playMultiplication();
    void showMultipliedWin();

    int currentBonusMulti = 1;  // the multiplier the presentation applies
    int bonusMultiWin = 0;      // the line win whose multiplication is shown, credits
    int freeGamesPlayed = 0;    // by the round whose total is on show
};

}  // namespace qs

#pragma once

#include "slots/games/nautaro/page/nautaro_game.h"

#include <string>
#include <vector>

namespace qs {

class SilvandroProperties;

// Game id 14: Nautaro's page with free games at a multiplier that grows by
// one with each award. While it is above 1, each line win is shown first as
// drawn and then, after the multiplication animation, multiplied.
class SilvandroGame : public NautaroGame {
public:
    static constexpr const char* multiWinAnimationTimer = "SilvandroMultiWinAnimation";

    explicit SilvandroGame(GameClient& client);

    int bonusMultiplier() const { return currentBonusMulti; }

protected:
    bool freeGamesStarted() const override;
    std::string scatterLabel(int reel, bool winning) const override;
    void showFreeGamesBackground(bool freeGames) override;

    void setUpGameArtwork() override;
    int presentationMultiplier() const override { return currentBonusMulti; }
    std::vector<WinAction> buildWinActions(int multiplier) override;
    int showWinAction(int index) override;
    void afterWinAction(int index, int duration) override;
    void showBonusWin() override;
    void endBonus() override;
    void hideBonus() override;

private:
    SilvandroProperties& state() const;
    void playMultiplication();
    void showMultipliedWin();

    int currentBonusMulti = 1;  // the multiplier the presentation applies
    int bonusMultiWin = 0;      // the line win whose multiplication is shown, credits
};

}  // namespace qs

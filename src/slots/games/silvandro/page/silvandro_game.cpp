/*
 * Adds a growing multiplier to the free games of Nautaro's page: each award raises
 * currentBonusMulti, and while it is above 1 a line win is shown in two steps. showWinAction shows
 * the win as drawn, afterWinAction keeps it in bonusMultiWin and sets a timer for
 * playMultiplication, and the last frame of that animation calls showMultipliedWin, which adds the
 * extra credits and leads on to showWinAnimation. endBonus puts the multiplier back to 1, so later
 * line wins take Nautaro's path again.
 */
#include "slots/games/silvandro/page/silvandro_game.h"

#include "slots/games/silvandro/math/silvandro_math.h"
#include "slots/games/silvandro/silvandro.h"

namespace qs {

std::shared_ptr<Page> Silvandro::makePage(GameClient& client) { return std::make_shared<SilvandroGame>(client); }

namespace {

constexpr int multipliedWinPause = 600;  // ms from the multiplied win to the next entry

std::string creditsWon(int credits) { return std::to_string(credits) + " CREDITS WON"; }

}  // namespace

// open() is called in this constructor's body because, during a base constructor, virtual calls
// would still reach Nautaro's versions of the methods overridden here.
SilvandroGame::SilvandroGame(GameClient& client) : NautaroGame(client, silvandroMath(), Silvandro::presentation()) { open(); }

SilvandroProperties& SilvandroGame::state() const { return gameStateAs<SilvandroProperties>(); }

bool SilvandroGame::freeGamesStarted() const { return state().freeGamesTotal > 0; }

// One picture on every reel: f0/f1 in the base game, f2/f3 in free games.
std::string SilvandroGame::scatterLabel(int, bool winning) const {
    return "f" + std::to_string((freeGamesStarted() ? 2 : 0) + (winning ? 1 : 0));
}

void SilvandroGame::showFreeGamesBackground(bool freeGames) {
    for (const char* part : {"background_mc.top_mc", "background_mc.bottom_mc"}) {
        clip(part).gotoAndStop(freeGames ? 2 : 1);
    }
}

void SilvandroGame::setUpGameArtwork() {
    NautaroGame::setUpGameArtwork();
    show("bonus_multi_mc", false);
    MovieClip& animation = clip("bonus_multi_animation_mc");
    animation.visible = false;
    animation.gotoAndStop(1);
    // The multiplied win follows the animation's last frame, however long the artwork makes it.
    animation.addFrameScript(animation.totalFrames(), [this] { showMultipliedWin(); });
}

// The entries keep their wins as drawn; the multiplication adds the rest.
std::vector<WinAction> SilvandroGame::buildWinActions(int) { return NautaroGame::buildWinActions(1); }

int SilvandroGame::showWinAction(int index) {
    const int duration = NautaroGame::showWinAction(index);
    if (freeGamesStarted()) {
        setMessageText(creditsWon(winActions[index].win));
    }
    return duration;
}

void SilvandroGame::afterWinAction(int index, int duration) {
    const WinAction& action = winActions[index];
    // Wins that are not line wins, and line wins at multiplier 1, go on as in Nautaro.
    if (action.type != WinActionType::line || currentBonusMulti <= 1) {
        NautaroGame::afterWinAction(index, duration);
        return;
    }
    bonusMultiWin = action.win;
    after(multiWinAnimationTimer, duration, [this] { playMultiplication(); });
}

void SilvandroGame::playMultiplication() {
    MovieClip& animation = clip("bonus_multi_animation_mc");
    setText("bonus_multi_animation_mc.multi_mc.multi_txt", "x " + std::to_string(currentBonusMulti));
    animation.visible = true;
    animation.gotoAndPlay(1);
}

void SilvandroGame::showMultipliedWin() {
    MovieClip& animation = clip("bonus_multi_animation_mc");
    animation.gotoAndStop(1);
    animation.visible = false;
    // The win as drawn counts as paid already, so only the rest is added: 50 credits at x 3 add
    // 100 here and show as 150.
    winnerPaid += bonusMultiWin * (currentBonusMulti - 1);
    const int multiplied = bonusMultiWin * currentBonusMulti;
    setText("win_action_paid_txt", std::to_string(multiplied));
    setMessageText(creditsWon(multiplied));
    setText("win_txt", "WIN " + std::to_string(game.paid() + winnerPaid - totalWin));
    playSound("SoundSVBonusWin");
    // afterWinAction left out the base call for this entry, so this timer is what carries the show
    // on.
    after(timerNames.winAnimation, multipliedWinPause, [this] { showWinAnimation(); });
}

// Every award, the first and those during free games, shows frame 1 with the
// new multiplier.
void SilvandroGame::showBonusWin() {
    // Raised before the base call, so that presentationMultiplier() already gives the new value
    // during it; the first award goes from 1 to 2.
    ++currentBonusMulti;
    NautaroGame::showBonusWin();
    const std::string multiplier = std::to_string(state().freeGamesMulti);
    showAwardMessageFrame(freeGamesWonMessage);
    setText("main_bonus_message_mc.message_mc.multi_txt", "All prizes x " + multiplier);
    show("bonus_multi_mc", true);
    setText("bonus_multi_mc.bonus_multi_txt", "x " + multiplier);
}

void SilvandroGame::endBonus() {
    // The count is read before the base call, so nothing that call does to the state can alter the
    // number shown; the multiplier is reset first too, so presentationMultiplier() gives 1 during
    // it.
    const int played = state().freeGamesTotal;
    currentBonusMulti = 1;
    NautaroGame::endBonus();
    setText("main_bonus_message_mc.message_mc.free_games_txt", freeGamesPlayedText(played));
}

void SilvandroGame::hideBonus() {
    show("bonus_multi_mc", false);
    NautaroGame::hideBonus();
}

}  // namespace qs

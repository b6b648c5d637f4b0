/*
 * Shows a free-games round on the page and plays a line win in two steps. With the multiplier
 * above 1, afterWinAction waits out the entry, playMultiplication starts the clip, and the clip's
 * last frame calls showMultipliedWin, which adds the extra credits and moves the list on.
 * presentAward raises the multiplier and freeGamesEnding puts it back to 1.
 */
#include "slots/games/silvandro/page/silvandro_hooks.h"

#include "client/money_text.h"
#include "slots/engine/page/slot_page_texts.h"

#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/slot_page.h"
#include "slots/games/silvandro/math/silvandro_math.h"
#include "slots/games/silvandro/silvandro.h"

namespace qs {

std::shared_ptr<Page> Silvandro::makePage(GameClient& client) {
    return std::make_shared<SlotPage>(client, silvandroMath(), presentation(), std::make_unique<SilvandroHooks>());
}

namespace {

constexpr int multipliedWinPause = 600;  // ms from the multiplied win to the next entry

}  // namespace

SilvandroProperties& SilvandroHooks::state() const { return scene().gameAs<SilvandroProperties>(); }

// Turns true with the first counted free spin, not with the award, since awardFreeGames leaves
// freeGamesTotal alone.
bool SilvandroHooks::freeGamesStarted() const { return state().freeGamesTotal > 0; }

// One picture on every reel: f0/f1 in the base game, f2/f3 in free games.
std::string SilvandroHooks::scatterLabel(int, bool winning) const {
    return "f" + std::to_string((freeGamesStarted() ? 2 : 0) + (winning ? 1 : 0));
}

void SilvandroHooks::showFreeGamesBackground(bool freeGames) {
    for (const char* part : {"background_mc.top_mc", "background_mc.bottom_mc"}) {
        scene().clip(part).gotoAndStop(freeGames ? 2 : 1);
    }
}

void SilvandroHooks::setUpArtwork() {
    ScatterModeHooks::setUpArtwork();
    scene().show("bonus_multi_mc", false);
    MovieClip& animation = scene().clip("bonus_multi_animation_mc");
    animation.visible = false;
    animation.gotoAndStop(1);
    // The multiplied win follows the animation's last frame, however long the artwork makes it.
    animation.addFrameScript(animation.totalFrames(), [this] { showMultipliedWin(); });
}

// The entries keep their wins as drawn; the multiplication adds the rest.
std::vector<WinAction> SilvandroHooks::buildWinActions(int) { return ScatterModeHooks::buildWinActions(1); }

int SilvandroHooks::showWinAction(int index) {
    const int duration = ScatterModeHooks::showWinAction(index);
    if (freeGamesStarted()) {
        scene().setMessageText(creditsWonMessage(parts().wins.actions()[index].win));
    }
    return duration;
}

void SilvandroHooks::afterWinAction(int index, int duration) {
    const WinAction& action = parts().wins.actions()[index];
    if (action.type != WinActionType::line || currentBonusMulti <= 1) {
        ScatterModeHooks::afterWinAction(index, duration);
        return;
    }
    // Kept in a member because the clip's frame script, which needs it, runs only after the timer
    // and the animation.
    bonusMultiWin = action.win;
    // The base method is not called on this path, so the list waits until showMultipliedWin calls
    // showNext; a break in this chain would stall it.
    scene().after(multiWinAnimationTimer, duration, [this] { playMultiplication(); });
}

void SilvandroHooks::playMultiplication() {
    MovieClip& animation = scene().clip("bonus_multi_animation_mc");
    scene().setText("bonus_multi_animation_mc.multi_mc.multi_txt", "x " + std::to_string(currentBonusMulti));
    animation.visible = true;
    animation.gotoAndPlay(1);
}

void SilvandroHooks::showMultipliedWin() {
    MovieClip& animation = scene().clip("bonus_multi_animation_mc");
    // Back on frame 1 and stopped, so that the clip does not run on and reach its scripted last
    // frame again.
    animation.gotoAndStop(1);
    animation.visible = false;
    WinList& wins = parts().wins;
    // The win as drawn is already counted, so only the difference goes in: 40 credits at x 3 add
    // 80 here and show as 120.
    wins.addWinnerPaid(bonusMultiWin * (currentBonusMulti - 1));
    const int multiplied = bonusMultiWin * currentBonusMulti;
    scene().setText("win_action_paid_txt", creditsAmount(multiplied));
    scene().setMessageText(creditsWonMessage(multiplied));
    scene().showWin(WinPlaque::win, wins.winShown());
    scene().playSound("SoundSVBonusWin");
    scene().after(scene().names().winAnimation, multipliedWinPause, [this] { parts().wins.showNext(); });
}

// Every award, the first and those during free games, shows frame 1 with the
// new multiplier.
void SilvandroHooks::presentAward(std::function<void()> done) {
    // Counted apart from the state's freeGamesMulti: the first award takes it from 1 to 2, and the
    // two stay in step as long as this runs once per award.
    ++currentBonusMulti;
    ScatterModeHooks::presentAward(std::move(done));
    const std::string multiplier = std::to_string(state().freeGamesMulti);
    scene().showAwardMessageFrame(freeGamesWonMessage);
    scene().setText("main_bonus_message_mc.message_mc.multi_txt", "All prizes x " + multiplier);
    scene().show("bonus_multi_mc", true);
    scene().setText("bonus_multi_mc.bonus_multi_txt", "x " + multiplier);
}

void SilvandroHooks::freeGamesEnding() {
    // Copied now because SilvandroMath::endFreeGames zeroes freeGamesTotal, while the end message
    // is filled in later from this copy.
    freeGamesPlayed = state().freeGamesTotal;
    currentBonusMulti = 1;
}

void SilvandroHooks::freeGamesTotalShown() {
    scene().setText("main_bonus_message_mc.message_mc.free_games_txt", freeGamesPlayedText(freeGamesPlayed));
}

void SilvandroHooks::hidingFreeGamesTotal() {
    scene().show("bonus_multi_mc", false);
    ScatterModeHooks::hidingFreeGamesTotal();
}

}  // namespace qs

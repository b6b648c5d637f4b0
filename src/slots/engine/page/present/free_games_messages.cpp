/*
 * Drives the free games' messages through named clips, texts and sounds on the scene, keeping no
 * state of its own. An award shows its message and starts a timed hold; the prompt stands still
 * until promptForKey() sets it moving, and the total comes from the round's paid amount.
 */
#include "slots/engine/page/present/free_games_messages.h"

#include "client/money_text.h"

#include "slots/engine/page/present/celebration.h"
#include "slots/engine/page/slot_game_hooks.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

void FreeGamesMessages::showBanner(bool shown) {
    scene.part("red_bonus_message_mc").visible = shown;
    // The banner takes the title's place while free games are awarded.
    scene.show("title_mc", !shown);
}

void FreeGamesMessages::showAwardMessage() {
    scene.show("main_bonus_message_mc", true);
    hooks.showFreeGamesBanner(true);
    // More games left than one award gives means this award came on top of others: with 10 to an
    // award, a count of 10 shows the first win and 17 the addition.
    scene.showAwardMessageFrame(scene.game().freeGames > scene.tables().freeGames ? moreFreeGamesMessage
                                                                                  : freeGamesWonMessage);
    scene.showMessageFrame(freeGamesPromptFrame);
}

void FreeGamesMessages::presentAward(std::function<void()> done) {
    showAwardMessage();
    scene.clip("message_mc.message_mc").gotoAndStop(1);
    // The sweep comes before the new sound, which it would otherwise cut off.
    scene.removeAllSounds();
    scene.playSound("Sound" + scene.presentation().bonusStartSound);
    scene.after(scene.names().waitBonus, scene.presentation().waitShowBonusTimeout, std::move(done));
}

void FreeGamesMessages::promptForKey() { scene.clip("message_mc.message_mc").gotoAndPlay("f1"); }

void FreeGamesMessages::hideAwardMessage() { scene.show("main_bonus_message_mc", false); }

void FreeGamesMessages::showTotal() {
    const SlotPresentation& presentation = scene.presentation();
    hooks.showFreeGamesBanner(false);
    scene.show("main_bonus_message_mc", true);
    scene.showAwardMessageFrame(freeGamesOverMessage);
    scene.setText("main_bonus_message_mc.message_mc.win_txt", creditsAmount(scene.game().paid()));
    scene.setMessageText("");
    scene.removeAllSounds();
    scene.playSound("Sound" + presentation.bonusEndSound);
    celebration.celebrate(scene.game().paid(), presentation.waitHideBonusTimeout);
}

}  // namespace qs

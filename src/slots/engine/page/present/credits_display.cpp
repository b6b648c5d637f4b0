#include "slots/engine/page/present/credits_display.h"

#include "account/number_text.h"
#include "client/game_client.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

Money CreditsDisplay::creditsShown() const {
    const Terminal& terminal = scene.client().terminal();
    return floorDiv(terminal.credits(), terminal.denomination);
}

void CreditsDisplay::showCredits() {
    scene.setText("credits_txt", std::to_string(creditsShown()));
    if (scene.client().terminal().credits() > 0 && scene.clip("message_mc").currentFrame() == noCreditsPromptFrame) {
        scene.showMessageFrame(idlePromptFrame);
    }
}

void CreditsDisplay::showDenomination() {
    scene.setText("denomination_txt", formatReal(scene.client().terminal().denomination / 10.0));
    showCredits();
}

void CreditsDisplay::showCurrency() { scene.clip("currency_mc").gotoAndStop(scene.client().terminal().currencyId); }

void CreditsDisplay::countTake(std::function<void()> done) {
    scene.countUp(
        scene.names().takeWin, scene.game().paid(), scene.presentation().takeVolume,
        [this](Money collected, Money paid) {
            scene.setText("credits_txt", std::to_string(creditsShown() - paid + collected));
            scene.setText("win_txt", "WIN " + std::to_string(paid - collected));
        },
        std::move(done));
}

}  // namespace qs

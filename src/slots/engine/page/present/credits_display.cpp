/*
 * Writes the balance, denomination and currency from the terminal, and runs the take as a count
 * that moves the win from the plaque to the balance text.
 */
#include "slots/engine/page/present/credits_display.h"

#include "client/money_text.h"
#include "account/number_text.h"
#include "client/game_client.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

void CreditsDisplay::showCredits() {
    const Terminal& terminal = scene.client().terminal();
    scene.setText("credits_txt", balanceAmount(terminal.credits(), terminal.denomination));
    if (scene.client().terminal().credits() > 0 && scene.clip("message_mc").currentFrame() == noCreditsPromptFrame) {
        scene.showMessageFrame(idlePromptFrame);
    }
}

void CreditsDisplay::showDenomination() {
    scene.setText("denomination_txt", formatReal(scene.client().terminal().denomination / 10.0));
    // The balance is shown in credits of this denomination, so its text has to follow the change.
    showCredits();
}

void CreditsDisplay::showCurrency() { scene.clip("currency_mc").gotoAndStop(scene.client().terminal().currencyId); }

void CreditsDisplay::countTake(std::function<void()> done) {
    scene.countUp(
        scene.names().takeWin, scene.game().paid(), scene.presentation().takeVolume,
        [this](Money collected, Money paid) {
            const Terminal& terminal = scene.client().terminal();
            // The balance already holds the whole win, so the uncollected part is taken off. With
            // 1000 at denomination 10, 50 paid and 20 collected, 1000 - 30 * 10 = 700 is shown and
            // 30 stays on the plaque.
            scene.setText("credits_txt",
                          balanceAmount(terminal.credits() - (paid - collected) * terminal.denomination,
                                        terminal.denomination));
            scene.showWin(WinPlaque::win, paid - collected);
        },
        std::move(done));
}

}  // namespace qs

/*
 * Asks whether to start a new game and carries out the answer. askReset writes the text, puts the
 * focus on KEEP PLAYING and shows the question; confirmKey then moves the focus or passes the
 * answer to answerReset, which hides the question and may start the new game. The choice lives in
 * confirmFocused, which setConfirmFocus keeps in step with the ring on screen.
 */
#include <algorithm>
#include <cstdint>

#include "account/account_record.h"
#include "client/game_client.h"
#include "client/money_text.h"
#include "client/settings_page.h"
#include "runtime/text_field.h"

// The settings page's question before a new game: what is lost, then the answer.

namespace qs {

// What the player loses: the balance with every win not yet taken (the saved
// record folds them in) and the bought tickets; the new game's balance.
Message SettingsPage::lostText() const {
    Terminal& account = client.terminal();
    const int denomination = account.denomination;
    const auto& tickets = account.cardsBonusProperties;
    const int bought = tickets.bronzeTicketsCount() + tickets.silverTicketsCount() + tickets.goldTicketsCount();
    // Both balances use the same denomination and unit style, so the player can compare the two
    // amounts.
    const std::string balance =
        balanceText(parseAccountRecord(account.record()).credits, denomination, UnitCase::lower);
    const std::string fresh = balanceText(parseAccountRecord("").credits, denomination, UnitCase::lower);
    if (bought == 0) {
        return tr("Your balance of %s and any free games or win still in play are lost for good. The new game starts "
                  "with %s.",
                  balance, fresh);
    }
    // The count goes in twice: first to choose the wording, then as the %d. One ticket gives "your
    // 1 bought ticket", three give "your 3 bought tickets"; none was answered above.
    return trn("Your balance of %s, your %d bought ticket and any free games or win still in play are lost for good. "
               "The new game starts with %s.",
               "Your balance of %s, your %d bought tickets and any free games or win still in play are lost for good. "
               "The new game starts with %s.",
               static_cast<std::uint64_t>(bought), balance, bought, fresh);
}

void SettingsPage::askReset() {
    MovieClip& confirm = clip("reset_confirm_mc");
    if (auto* lost = confirm.findAs<TextField>("lost_txt")) {
        // Written at each opening, since the balance and tickets may have changed since the last.
        lost->setText(lostText());
    }
    // Return pressed straight away therefore keeps the game, whatever was chosen last time.
    setConfirmFocus(false);
    confirm.visible = true;
}

void SettingsPage::setConfirmFocus(bool onConfirm) {
    confirmFocused = onConfirm;
    clip("reset_confirm_mc.confirm_focus_mc").gotoAndStop(onConfirm ? 2 : 1);
}

void SettingsPage::answerReset(bool startOver) {
    // Hidden for either answer, and before startNewGame runs.
    clip("reset_confirm_mc").visible = false;
    if (startOver) {
        client.startNewGame();
    }
}

bool SettingsPage::confirmKey(const KeyEvent& event) {
    const auto is = [&event](std::initializer_list<Key> keys) {
        return std::find(keys.begin(), keys.end(), event.key) != keys.end();
    };
    if (is({Key::escape})) {
        answerReset(false);
    } else if (is({Key::left, Key::right, Key::up, Key::down, Key::tab})) {
        // With two answers every direction is the same move: Left on KEEP PLAYING also goes to
        // START OVER.
        setConfirmFocus(!confirmFocused);
    } else if (is({Key::enter, Key::space})) {
        answerReset(confirmFocused);
    }
    // Other keys are swallowed too, so none acts on the rows behind the question.
    return true;
}

}  // namespace qs

/*
 * Turns an input code into the card it picks and puts a win into words for the message.
 */
#include "lobby/cards_bonus_tables.h"

#include "account/common.h"
#include "client/money_text.h"

namespace qs {

int CardsBonusTables::cardForCode(int code) {
    // onInput passes codes on without a range check, so it is done here before indexing.
    if (code < 0 || code >= static_cast<int>(buttonsCardsIndexes.size())) {
        return -1;
    }
    return buttonsCardsIndexes[static_cast<std::size_t>(code)];
}

std::string cardsBonusWinText(int ticket, int value, std::int64_t win) {
    if (ticket == CardsBonusTables::freeTicket) {
        return creditsAmount(win);
    }
    const int multiplier = Common::cardsBonusMultiplier[static_cast<std::size_t>(ticket)];
    return creditsAmount(value) + " x " + std::to_string(multiplier) + " = " + creditsAmount(win);
}

}  // namespace qs

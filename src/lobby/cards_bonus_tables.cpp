/*
 * Turns an input code into a card by a bounds-checked table lookup, and words the win message from
 * figures the caller has worked out.
 */
#include "lobby/cards_bonus_tables.h"

#include "account/common.h"

namespace qs {

int CardsBonusTables::cardForCode(int code) {
    if (code < 0 || code >= static_cast<int>(buttonsCardsIndexes.size())) {
        return -1;
    }
    return buttonsCardsIndexes[static_cast<std::size_t>(code)];
}

std::string cardsBonusWinText(int ticket, int value, std::int64_t win) {
    if (ticket == CardsBonusTables::freeTicket) {
        return std::to_string(win);
    }
    // The win is printed as given, so value times multiplier must already equal it.
    const int multiplier = Common::cardsBonusMultiplier[static_cast<std::size_t>(ticket)];
    return std::to_string(value) + " x " + std::to_string(multiplier) + " = " + std::to_string(win);
}

}  // namespace qs

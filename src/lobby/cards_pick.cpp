/*
 * Deals the cards and works out a pick as plain data: no account is touched here, the caller
 * applies the returned change.
 */
#include "lobby/cards_pick.h"

#include "account/common.h"
#include "lobby/cards_bonus_tables.h"

namespace qs {

std::vector<int> dealCards(RandomSource& random) {
    return Common::shuffleIndexes(CardsBonusTables::cardsCount, random);
}

CardPick decideCardPick(int ticket, const std::vector<int>& order, int card, std::int64_t serverTime,
                        int denomination) {
    CardPick pick;
    pick.slot = order.at(static_cast<std::size_t>(card));
    pick.value = CardsBonusTables::cardsWins.at(static_cast<std::size_t>(pick.slot));
    pick.win = Money{pick.value} * Common::cardsBonusMultiplier.at(static_cast<std::size_t>(ticket));
    // The win is in credits, and the booked amount is that times the denomination: value 125 with
    // a multiplier of 2 at denomination 5 wins 250 and books 1250.
    pick.change.money.credits = pick.win * denomination;
    if (ticket == CardsBonusTables::freeTicket) {
        pick.change.freeTicketTime = serverTime;
    } else {
        pick.change.tickets.at(static_cast<std::size_t>(ticket - 1)) = -1;
    }
    return pick;
}

}  // namespace qs

#pragma once

#include "account/account_change.h"
#include "account/money.h"
#include "account/random_source.h"

#include <cstdint>
#include <vector>

namespace qs {

// The order of the values under the sixteen cards, drawn from `random`: card
// i hides CardsBonusTables::cardsWins[order[i]].
std::vector<int> dealCards(RandomSource& random);

// What picking a card decides.
struct CardPick {
    int slot = 0;   // index of the card's value in CardsBonusTables::cardsWins
    int value = 0;  // that value
    Money win = 0;  // credits: the value times the ticket's multiplier
    // The ticket spent (a bought one used up, or the free one's period
    // started again at the pick) and the win into the balance.
    AccountChange change{};
};

// The pick of `card` (0..15) from cards dealt in `order`, on ticket 0 (free)
// to 3 (gold); serverTime is the server's time in seconds at the pick.
CardPick decideCardPick(int ticket, const std::vector<int>& order, int card, std::int64_t serverTime,
                        int denomination);

}  // namespace qs

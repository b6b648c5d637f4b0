/*
 * Works out a gamble without touching the account: decideGamble takes a reading, makes the draws
 * and returns the new stake with the changes for its caller to apply. Stakes and wins are in
 * credits, while gains, balance and bank are in money units.
 */
#include "lobby/gamble_rules.h"

#include "account/random_source.h"

namespace qs {

namespace {

// The net gain of a won bet, as a multiple of the stake.
Money gainFactor(const GambleBet& bet) { return bet.isSuit() ? 3 : 1; }

// Cards 0 and 1 are red, 2 and 3 black, so a lost bet on red shows 2 or 3.
int shownCard(const GambleBet& bet, bool won, RandomSource& random) {
    if (!bet.isSuit()) {
        const int colour = won ? bet.colour : 1 - bet.colour;
        return colour * 2 + random.randRange(0, 1);
    }
    if (won) {
        return bet.suit;
    }
    const int card = random.randRange(0, 2);
    return card == bet.suit ? card + 1 : card;
}

}  // namespace

double gambleChance(const GambleBet& bet, Money stakeMoney, double percentage) {
    // Exactly 10000 still gets the better chances. The draw must be below the chance, so 65 wins
    // on draws 1..64, and 95 / 2 = 47.5 on 1..47.
    if (stakeMoney > gambleHighStake) {
        return bet.isSuit() ? percentage / 4 : percentage / 2;
    }
    return bet.isSuit() ? 31 : 65;
}

bool gambleWinFits(Money credits, Money stake, int denomination, const GambleBet& bet) {
    // Checked in this order, the product stays far inside 64 bits (the
    // denomination is 10 and never changes).
    return credits <= maxBalance && stake <= maxBalance &&
           stake * denomination * gainFactor(bet) <= maxBalance - credits;
}

GambleOutcome decideGamble(Money stake, const GambleAccount& account, const GambleBet& bet, RandomSource& random) {
    const Money stakeMoney = stake * account.denomination;
    const Money gain = stakeMoney * gainFactor(bet);

    GambleOutcome outcome;
    outcome.capped = !account.bank.covers(static_cast<double>(gain));
    if (!outcome.capped) {
        outcome.won = random.randRange(1, 100) < gambleChance(bet, stakeMoney, account.percentage);
    }
    outcome.card = shownCard(bet, outcome.won, random);
    if (outcome.won) {
        // At denomination 10, a suit bet of 100 credits gains 3000 money units and leaves a stake
        // of 400 credits.
        outcome.win = stake * (gainFactor(bet) + 1);
        outcome.change.money = {.credits = gain, .bank = -static_cast<double>(gain)};
    } else {
        outcome.change.money = {.credits = -stakeMoney,
                                .bank = gambleLostStakeToBank * static_cast<double>(stakeMoney)};
    }
    if (account.allinCounter) {
        outcome.change.allinCounter = outcome.won ? *account.allinCounter + 1 : 0;
    }
    return outcome;
}

}  // namespace qs

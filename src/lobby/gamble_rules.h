#pragma once

#include "account/account_change.h"
#include "account/bank.h"
#include "account/money.h"

#include <cstdint>
#include <optional>

namespace qs {

class RandomSource;

// One bet of the gamble page: on a colour (0 red, 1 black) or on a suit
// (0 diamonds, 1 hearts, 2 clubs, 3 spades); the other is -1.
struct GambleBet {
    int colour = -1;
    int suit = -1;

    static GambleBet onColour(int colour) { return {colour, -1}; }
    static GambleBet onSuit(int suit) { return {-1, suit}; }
    bool isSuit() const { return suit >= 0; }
};

// What a gamble reads from the account.
struct GambleAccount {
    Bank bank;
    double percentage = 95;
    int denomination = 10;
    std::optional<int> allinCounter{};  // the All-In streak, kept only for a stake that came from All In
};

// What one gamble decided, and how it changes the account: the stake or its
// gain moved between the balance and the bank, and the All-In streak (one
// more for a won gamble, 0 after a lost one) when the account keeps it.
struct GambleOutcome {
    bool won = false;
    bool capped = false;   // lost without a draw: the bank could not cover the gain
    Money win = 0;         // the new stake in credits, 0 when lost
    int card = 0;          // the card shown, 0..3
    AccountChange change{};
};

// The stake at which the chances drop to the payout share, in money units.
inline constexpr std::int64_t gambleHighStake = 10000;
// The share of a lost stake that goes to the bank.
inline constexpr double gambleLostStakeToBank = 0.95;

// Chance in percent: a draw r in 1..100 wins when r is below it.
double gambleChance(const GambleBet& bet, Money stakeMoney, double percentage);

// Whether a balance of `credits` money units could take the bet's win and
// stay within maxBalance; a bet that could not is refused before any draw.
bool gambleWinFits(Money credits, Money stake, int denomination, const GambleBet& bet);

// Decides a gamble of `stake` credits with fresh (not pooled) draws.
GambleOutcome decideGamble(Money stake, const GambleAccount& account, const GambleBet& bet, RandomSource& random);

}  // namespace qs

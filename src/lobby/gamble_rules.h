#pragma once

#include <cstdint>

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

// What one gamble decided, and how it moves the account.
struct GambleOutcome {
    bool won = false;
    bool capped = false;           // lost without a draw: the bank could not cover the gain
    std::int32_t win = 0;          // the new stake in credits, 0 when lost
    int card = 0;                  // the card shown, 0..3
    std::int64_t creditsChange = 0;  // money units
    double maxWinChange = 0;         // money units
};

// The stake at which the chances drop to the payout share, in money units.
inline constexpr std::int64_t gambleHighStake = 10000;
// The share of a lost stake that goes to the bank.
inline constexpr double gambleLostStakeToBank = 0.95;

// Chance in percent: a draw r in 1..100 wins when r is below it.
double gambleChance(const GambleBet& bet, std::int64_t stakeMoney, double percentage);

// Decides a gamble of `stake` credits with fresh (not pooled) draws.
GambleOutcome decideGamble(std::int32_t stake, int denomination, double maxWin, double percentage,
                           const GambleBet& bet, RandomSource& random);

}  // namespace qs

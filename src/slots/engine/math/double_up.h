#pragma once

#include "account/bank.h"
#include "account/money.h"
#include "account/random_source.h"
#include "account/slot_game_properties.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qs {

// The double-up of a slot win: the pending win staked on the colour of a
// hidden card, red (0) or black (1), at most maxDoublings times per win.
inline constexpr int maxDoublings = 5;

// What one doubling decided.
struct DoubleUpOutcome {
    bool won = false;
    int card = 0;           // the card shown: colour x 2 + suit, 0..3 (0 and 1 red)
    Money paid = 0;         // the win after the doubling, credits: twice the stake, or 0
    int doublingsLeft = 0;  // how many more the win may take
    bool over = false;      // lost, or won for the last time: no more doublings
};

// Doublings still open to the state's pending win.
inline int doublingsLeft(const SlotGameProperties& state) { return maxDoublings - state.gamble; }
// Whether the state has a win that may be doubled now.
inline bool canDoubleUp(const SlotGameProperties& state) {
    return state.paid() > 0 && !state.isTaken && doublingsLeft(state) > 0;
}

// The chance that a doubling the bank can pay is won: the share of the draws
// 1..100 that are at most half the percentage (0.47 at 95).
inline double doublingOdds(double percentage) {
    return std::clamp(std::floor(percentage / 2), 0.0, 100.0) / 100;
}

// One doubling of `state`'s pending win on `colour`. A doubling the bank
// could not pay is lost without a draw; otherwise a pooled draw of 1..100
// wins up to half the payout percentage. The suit of the card shown is a
// plain draw. A `forced` result (a scripted run's) replaces the test and its
// draw. Changes nothing: the round applies the outcome.
DoubleUpOutcome decideDoubleUp(const SlotGameProperties& state, int colour, Bank bank, double percentage,
                               int denomination, RandomSource& random, std::optional<bool> forced = {});

}  // namespace qs

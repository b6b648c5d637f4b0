/*
 * Settles one doubling from the win test through to the payout, drawing the suit after the test
 * whether won or lost.
 */
#include "slots/engine/math/double_up.h"

namespace qs {

DoubleUpOutcome decideDoubleUp(const SlotGameProperties& state, int colour, Bank bank, double percentage,
                               int denomination, RandomSource& random, std::optional<bool> forced) {
    DoubleUpOutcome outcome;
    const double doubled = 2.0 * static_cast<double>(state.paid() * denomination);
    outcome.won = forced ? *forced : bank.covers(doubled) && random.randRange(1, 100, false) <= percentage / 2;
    const int suit = random.randRange(0, 1, true);
    outcome.card = (outcome.won ? colour : 1 - colour) * 2 + suit;
    outcome.paid = outcome.won ? state.paid() * 2 : 0;
    // state.gamble does not count this doubling yet, hence the 1 taken off: at gamble 4, none is
    // left afterwards.
    outcome.doublingsLeft = doublingsLeft(state) - 1;
    outcome.over = !outcome.won || outcome.doublingsLeft == 0;
    return outcome;
}

}  // namespace qs

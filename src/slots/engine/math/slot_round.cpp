#include "slots/engine/math/slot_round.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qs {

SpinOutcome SlotRound::spin(RandomSource& random, const Screen* forced, const std::function<void()>& started) {
    const Step step(account);
    if (freeGameDue()) {
        math.countFreeSpin(state);
    } else {
        const Money money = stakeMoney();
        account.apply({.credits = -money, .bank = math.bankRaise(money, account.percentage())});
        state.isTaken = false;
        state.gamble = 0;
    }
    if (started) {
        started();
    }
    if (forced) {
        return math.decideScreen(state, *forced, random);
    }
    return math.getScrollingGameResult(state, account, random);
}

void SlotRound::endFreeGames() {
    const Step step(account);
    math.endFreeGames(state);
}

Money SlotRound::takeWin() {
    const Step step(account);
    const Money paid = state.paid();
    const Money money = paid * account.denomination();
    state.isTaken = true;
    account.apply({.credits = money, .bank = -static_cast<double>(money)});
    return paid;
}

DoubleUpOutcome SlotRound::doubleUp(int colour, RandomSource& random) {
    if (!canDoubleUp(state)) {
        throw std::logic_error("no doubling is open to the win of " + std::to_string(state.paid()));
    }
    const Step step(account);
    const DoubleUpOutcome outcome =
        decideDoubleUp(state, colour, account.bank(), account.percentage(), account.denomination(), random);
    ++state.gamble;
    state.setPaid(outcome.paid);
    auto& icons = state.gambleIcons;
    std::copy_backward(icons.begin(), icons.end() - 1, icons.end());
    icons.front() = outcome.card;
    return outcome;
}

RoundSummary SlotRound::playRound(RandomSource& random) {
    RoundSummary summary;
    const SpinOutcome base = spin(random);
    summary.baseWin = base.win;
    summary.nullSpin = base.nullSpin;
    summary.awarded = base.awarded;
    while (freeGameDue()) {
        summary.freeWin += spin(random).win;
        ++summary.freeSpins;
    }
    if (freeGamesOver()) {
        endFreeGames();
    }
    // A spin without a win is never taken: the round goes idle with nothing to move.
    if (state.paid() > 0) {
        summary.taken = takeWin();
    }
    return summary;
}

}  // namespace qs

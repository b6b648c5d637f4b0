/*
 * Moves a round's money between the balance, the bank and the pending win, while the game's math
 * decides the spins. A base spin takes the stake and raises the bank before its screen is decided;
 * wins then gather in the state's paid until takeWin moves them in one go. Each public step holds
 * a Step guard, so the account's step closes on every return path. playRound chains these steps
 * and opens no step of its own.
 */
#include "slots/engine/math/slot_round.h"

namespace qs {

SpinOutcome SlotRound::spin(RandomSource& random, const Screen* forced, const std::function<void()>& started) {
    const Step step(account);
    if (freeGameDue()) {
        math.countFreeSpin(state);
    } else {
        // canSpin must hold here, as the credits are not compared with the stake. The raise comes
        // before the decision, so candidate screens are weighed against a bank that already
        // includes it: a stake of 200 at 95 percent adds 190.
        const Money money = stakeMoney();
        account.setMaxWin(account.maxWin() + math.bankRaise(money, account.percentage()));
        account.setCredits(account.credits() - money);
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
    account.setMaxWin(account.maxWin() - money);
    account.setCredits(account.credits() + money);
    return paid;
}

bool SlotRound::doubleUp(RandomSource& random) {
    const Step step(account);
    ++state.gamble;
    const double doubled = 2.0 * static_cast<double>(state.paid() * account.denomination());
    // The bank test comes first and short-circuits the draw. At 95 percent the limit is 47.5, so
    // draws 1 to 47 win.
    const bool won = doubled <= account.maxWin() && random.randRange(1, 100, false) <= account.percentage() / 2;
    state.setPaid(won ? state.paid() * 2 : 0);
    return won;
}

RoundSummary SlotRound::playRound(RandomSource& random) {
    RoundSummary summary;
    const SpinOutcome base = spin(random);
    summary.baseWin = base.win;
    summary.nullSpin = base.nullSpin;
    summary.awarded = base.awarded;
    // Asked anew after each spin, because a free spin may award further games and so lengthen the
    // loop.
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

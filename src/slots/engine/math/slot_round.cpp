/*
 * Carries the money and bookkeeping of a round on one shared game state and account. A spin, a
 * take or a doubling changes them inside a Step and updates the history entry after that Step has
 * closed; ending free games leaves the entry alone. playRound chains these calls in the order they
 * need: spins, end of free games, doublings, take.
 */
#include "slots/engine/math/slot_round.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qs {

SpinOutcome SlotRound::spin(RandomSource& random, const Screen* forced, std::int64_t time) {
    SpinOutcome outcome = decideSpin(random, forced, time);
    noteRound(true);
    return outcome;
}

SpinOutcome SlotRound::decideSpin(RandomSource& random, const Screen* forced, std::int64_t time) {
    const Step step(account);
    // Must precede the decision: a base spin is decided with its stake already booked, and the
    // copy holds the free-game counts from before any award this spin makes.
    const SpinStart start = startSpin(time);
    SpinOutcome outcome =
        forced ? math.decideScreen(state, *forced, random) : math.getScrollingGameResult(state, account, random);
    outcome.start = start;
    return outcome;
}

// The free spin counted, or the base spin's stake taken and its round begun.
SpinStart SlotRound::startSpin(std::int64_t time) {
    const bool freeSpin = freeGameDue();
    if (freeSpin) {
        math.countFreeSpin(state);
    } else {
        const Money money = stakeMoney();
        // In money units: 2 credits on 9 lines at denomination 5 take 18 x 5 = 90 from the
        // balance, and the bank gains what bankRaise makes of 90.
        account.apply({.credits = -money, .bank = math.bankRaise(money, account.percentage())});
        state.isTaken = false;
        state.gamble = 0;
        beginRound(time);
    }
    return {.freeSpin = freeSpin, .freeGame = state.freeGame, .freeGames = state.freeGames};
}

void SlotRound::endFreeGames() {
    const Step step(account);
    math.endFreeGames(state);
}

Money SlotRound::takeWin() {
    Money paid = 0;
    {
        const Step step(account);
        paid = state.paid();
        const Money money = paid * account.denomination();
        state.isTaken = true;
        account.apply({.credits = money, .bank = -static_cast<double>(money)});
    }
    noteRound(false);
    return paid;
}

DoubleUpOutcome SlotRound::doubleUp(int colour, RandomSource& random, std::optional<bool> forced) {
    // Tested before the Step opens, so a refused doubling throws with no account step begun.
    if (!canDoubleUp(state)) {
        throw std::logic_error("no doubling is open to the win of " + std::to_string(state.paid()));
    }
    DoubleUpOutcome outcome;
    {
        const Step step(account);
        outcome = decideDoubleUp(state, colour, account.bank(), account.percentage(), account.denomination(), random,
                                 forced);
        ++state.gamble;
        state.setPaid(outcome.paid);
        auto& icons = state.gambleIcons;
        // Shifts the cards one place, last first so none is overwritten before it is copied: {a,
        // b, c} becomes {a, a, b}, then the new card replaces the front.
        std::copy_backward(icons.begin(), icons.end() - 1, icons.end());
        icons.front() = outcome.card;
    }
    noteRound(false);
    return outcome;
}

// The entry keeps the capacity of its screens from round to round.
void SlotRound::beginRound(std::int64_t time) {
    GameRound& entry = state.round;
    entry.id = 0;
    entry.game = math.tables().gameId;
    entry.time = time;
    entry.bet = state.betPerLine;
    entry.lines = state.lines;
    entry.screens.clear();
    entry.freeGames = 0;
    entry.gambleSteps = 0;
    entry.win = 0;
}

// A state that never played a base spin here has no entry to add to.
void SlotRound::noteRound(bool withScreen) {
    GameRound& entry = state.round;
    if (entry.game != math.tables().gameId) {
        return;
    }
    if (withScreen) {
        entry.screens.push_back(state.slots);
    }
    // Keeps the highest count seen: once 15 is noted, a later state holding 0 still leaves 15.
    entry.freeGames = std::max(entry.freeGames, state.freeGames);
    entry.gambleSteps = state.gamble;
    entry.win = state.paid();
    account.keepRound(entry);
}

RoundSummary SlotRound::playRound(RandomSource& random, int doublings) {
    RoundSummary summary;
    // No free game may be due on entry, or this would be a free spin booked as baseWin.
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
    for (; summary.doublings < doublings && canDoubleUp(state); ++summary.doublings) {
        doubleUp(0, random);
    }
    // A spin without a win (or a lost doubling) is never taken: the round goes
    // idle with nothing to move.
    if (state.paid() > 0) {
        summary.taken = takeWin();
    }
    return summary;
}

}  // namespace qs

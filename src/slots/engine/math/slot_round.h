#pragma once

#include "account/random_source.h"
#include "account/slot_game_properties.h"
#include "slots/engine/math/double_up.h"
#include "slots/engine/math/slot_account.h"
#include "slots/engine/math/slot_math.h"

#include <functional>

namespace qs {

// What one base spin and the free games it led to paid, in credits.
struct RoundSummary {
    Money baseWin = 0;  // the base spin, an awarding one included
    Money freeWin = 0;  // all free spins of the round
    int freeSpins = 0;
    Money taken = 0;    // the win moved into the balance
    bool nullSpin = false;
    bool awarded = false;
};

// The money of a slot round: the stake and bank raise of a base spin, its
// decision, the counting of free spins, the end of a free-games round, the
// take and the double-up. It is the one path of a round's money: the game page
// calls these at the moments its presentation reaches them, the simulator
// calls them back to back, so both move exactly the same amounts. Each call
// is one step of the account (one saved record).
class SlotRound {
public:
    SlotRound(const SlotMath& gameMath, SlotGameProperties& gameState, SlotAccount& playerAccount)
        : math(gameMath), state(gameState), account(playerAccount) {}

    Money stake() const { return stakeOf(state); }  // credits
    Money stakeMoney() const { return stake() * account.denomination(); }
    static Money stakeOf(const SlotGameProperties& state) { return Money{state.betPerLine} * state.lines; }
    static bool stakeFits(const SlotGameProperties& state, const SlotAccount& account) {
        return stakeOf(state) * account.denomination() <= account.credits();
    }
    bool freeGameDue() const { return state.freeGames > state.freeGame; }
    bool freeGamesOver() const { return state.freeGames > 0 && state.freeGames == state.freeGame; }
    bool stakeFits() const { return stakeFits(state, account); }
    bool canSpin() const { return freeGameDue() || stakeFits(); }

    // Starts a spin (a free one when due, else a staked base spin) and decides
    // it, or takes `forced` as its screen (a scripted run's; no bank check).
    // `started` runs between the two, on the state before the decision (the
    // page starts its spin's presentation there).
    SpinOutcome spin(RandomSource& random, const Screen* forced = nullptr,
                     const std::function<void()>& started = {});
    // Closes a free-games round once all its free games are played.
    void endFreeGames();
    // Moves the pending win from the bank into the balance; returns it in credits.
    Money takeWin();
    // One doubling of the pending win on a colour (0 red, 1 black), decided
    // by decideDoubleUp: the win doubled or zeroed, the card put first in the
    // gamble history. Moves no money. std::logic_error when no doubling is
    // open (canDoubleUp).
    DoubleUpOutcome doubleUp(int colour, RandomSource& random);

    // A base spin, every free game it leads to and the take, as the game plays
    // them without the double-up.
    RoundSummary playRound(RandomSource& random);

private:
    // One step of the account, for as long as it lives.
    class Step {
    public:
        explicit Step(SlotAccount& stepped) : account(stepped) { account.beginStep(); }
        ~Step() { account.endStep(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        SlotAccount& account;
    };

    const SlotMath& math;
    SlotGameProperties& state;
    SlotAccount& account;
};

}  // namespace qs

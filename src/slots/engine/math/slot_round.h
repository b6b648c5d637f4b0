#pragma once

#include "account/random_source.h"
#include "account/slot_game_properties.h"
#include "slots/engine/math/double_up.h"
#include "slots/engine/math/slot_account.h"
#include "slots/engine/math/slot_math.h"

#include <cstdint>
#include <optional>

namespace qs {

// What one base spin and the free games it led to paid, in credits.
struct RoundSummary {
    Money baseWin = 0;  // the base spin, an awarding one included
    Money freeWin = 0;  // all free spins of the round
    int freeSpins = 0;
    int doublings = 0;  // doublings played on the win
    Money taken = 0;    // the win moved into the balance, after any doublings
    bool nullSpin = false;
    bool awarded = false;
};

// The money of a slot round: the stake and bank raise of a base spin, its
// decision, the counting of free spins, the end of a free-games round, the
// take and the double-up. It is the one path of a round's money: the game page
// calls these at the moments its presentation reaches them, the simulator
// calls them back to back, so both move exactly the same amounts and write
// the same history entry (the state's `round`). Each call is one step of the
// account (one saved record), after which the entry is kept.
class SlotRound {
public:
    SlotRound(const SlotMath& gameMath, SlotGameProperties& gameState, SlotAccount& playerAccount)
        : math(gameMath), state(gameState), account(playerAccount) {}

    Money stake() const { return stakeOf(state); }  // credits
    Money stakeMoney() const { return stake() * account.denomination(); }
    static Money stakeOf(const SlotGameProperties& state) { return Money{state.betPerLine} * state.lines; }
    // Whether the balance covers a base spin at this bet per line (credits) and lines.
    static bool stakeFits(Money betPerLine, int lines, const SlotAccount& account) {
        return betPerLine * lines * account.denomination() <= account.credits();
    }
    static bool stakeFits(const SlotGameProperties& state, const SlotAccount& account) {
        return stakeFits(state.betPerLine, state.lines, account);
    }
    bool freeGameDue() const { return state.freeGames > state.freeGame; }
    bool freeGamesOver() const { return state.freeGames > 0 && state.freeGames == state.freeGame; }
    bool stakeFits() const { return stakeFits(state, account); }
    bool canSpin() const { return freeGameDue() || stakeFits(); }

    // Starts a spin (a free one when due, else a staked base spin) and decides
    // it, or takes `forced` as its screen (a scripted run's; no bank check).
    // A base spin begins the round's history entry, at `time` (UTC seconds);
    // every spin adds its screen to it.
    SpinOutcome spin(RandomSource& random, const Screen* forced = nullptr, std::int64_t time = 0);
    // Closes a free-games round once all its free games are played.
    void endFreeGames();
    // Moves the pending win from the bank into the balance; returns it in credits.
    Money takeWin();
    // One doubling of the pending win on a colour (0 red, 1 black), decided
    // by decideDoubleUp: the win doubled or zeroed, the card put first in the
    // gamble history. Moves no money. std::logic_error when no doubling is
    // open (canDoubleUp). A `forced` result is a scripted run's (no bank check).
    DoubleUpOutcome doubleUp(int colour, RandomSource& random, std::optional<bool> forced = {});

    // A base spin, every free game it leads to, up to `doublings` doublings
    // of the win (on red; they stop at the first lost one and at the limit)
    // and the take, as a player plays them who never looks at the screen.
    RoundSummary playRound(RandomSource& random, int doublings = 0);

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

    SpinOutcome decideSpin(RandomSource& random, const Screen* forced, std::int64_t time);
    SpinStart startSpin(std::int64_t time);
    // The history entry as the step leaves it, a screen added when one was decided.
    void noteRound(bool withScreen);
    void beginRound(std::int64_t time);

    const SlotMath& math;
    SlotGameProperties& state;
    SlotAccount& account;
};

}  // namespace qs

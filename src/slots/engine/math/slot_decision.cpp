/*
 * Decides one spin and writes its result into the game state. The screen is either drawn, as a
 * null screen or as the first candidate the bank covers, or handed in by the caller; both ways end
 * in finishOutcome, which stores the screen, books the pay and then awards free games. The account
 * is only read here, and a nonzero freeGames is what marks a free spin throughout.
 */
#include "slots/engine/math/slot_math.h"

namespace qs {

SpinOutcome SlotMath::getScrollingGameResult(SlotGameProperties& state, const SlotAccount& account,
                                             RandomSource& random) const {
    SpinOutcome outcome;
    ExtraWinList extras;
    const bool freeGame = state.freeGames != 0;
    // The pooled draw is made on every spin so that free spins use the pool alike.
    const double chance = random.rand(false);
    // With a percentage of 95 and a divisor of 100, numbers below 0.05 give a null spin. A free
    // spin skips this test but can still end on a null screen when its candidates are refused.
    if (!freeGame && chance < 1.0 - account.percentage() / table.nullSpinDivisor) {
        outcome.nullSpin = true;
        outcome.slots = getRandomNullSlots(spinContext(state), random);
    } else {
        // Runs before the context is built, so that a change the hook makes to the state reaches
        // the draw.
        if (freeGame) {
            beforeCandidates(state);
        }
        if (!drawCandidates(state, account, random, outcome, extras)) {
            outcome.refused = true;
            // The list still holds the last refused candidate's extra wins, which must not be
            // stored with a null screen.
            extras.clear();
            outcome.slots = getRandomNullSlots(spinContext(state), random);
        }
    }
    finishOutcome(state, outcome, extras, random);
    return outcome;
}

SpinOutcome SlotMath::decideScreen(SlotGameProperties& state, const Screen& screen,
                                   RandomSource& random) const {
    SpinOutcome outcome;
    ExtraWinList extras;
    if (state.freeGames != 0) {
        beforeCandidates(state);
    }
    const SpinContext context = spinContext(state);
    outcome.slots = screen;
    outcome.screenWin = getWin(screen, state.lines, context);
    // Counted in total bets, unlike screenWin: 5 at 2 per line on 9 lines is 90 credits.
    outcome.extraWin = Money{extraWins(screen, context, random, true, &extras)} * state.betPerLine * state.lines;
    finishOutcome(state, outcome, extras, random);
    return outcome;
}

// Stores the decided screen and what it pays, its trigger stops and any award.
void SlotMath::finishOutcome(SlotGameProperties& state, SpinOutcome& outcome, const ExtraWinList& extras,
                             RandomSource& random) const {
    state.slots = outcome.slots;
    // Must come before the award: awardFreeGames raises freeGames, and payOutcome would then take
    // a triggering base spin for a free one, multiply its win and add it to the old paid amount.
    payOutcome(state, outcome);
    storeExtraWins(state, extras);
    const unsigned triggerReels = triggerReelSet(outcome.slots);
    outcome.triggerStops = triggerStopsOf(triggerReels);
    if (reelsIn(triggerReels) >= table.triggerCount) {
        outcome.awarded = true;
        awardFreeGames(state, random);
    }
}

// Draws candidates with pooled numbers until one fits under the bank; false
// when the last allowed one is refused too.
bool SlotMath::drawCandidates(SlotGameProperties& state, const SlotAccount& account,
                              RandomSource& random, SpinOutcome& outcome, ExtraWinList& extras) const {
    const bool freeGame = state.freeGames != 0;
    const SpinContext context = spinContext(state);
    const ScreenDraw draw = screenDraw(context);
    const Money bet = state.betPerLine;
    // In free games the bank has to cover the whole round so far, not just this spin.
    const Money already = freeGame ? state.paid() : 0;
    const Money multiplier = freeGame ? freeSpinMultiplier(state) : 1;
    const Money denomination = account.denomination();
    const Bank bank = account.bank();
    for (int count = 1; count <= maxCandidates; ++count) {
        const Screen screen = drawScreen(draw, random, false);
        const Money win = getWin(screen, state.lines, context);
        const Money extraWin = extraWins(screen, context, random, false, &extras) * bet * state.lines;
        // The same sum as in payOutcome, in money units; the two must stay in step. With 100
        // already paid, multiplier 3, bet 2, win 10 and no extra win, it is 160 credits, or 1600
        // units at denomination 10.
        const Money value = (already + multiplier * bet * win + extraWin) * denomination;
        if (bank.covers(static_cast<double>(value))) {
            outcome.slots = screen;
            outcome.screenWin = static_cast<int>(win);
            outcome.extraWin = extraWin;
            outcome.candidates = count;
            return true;
        }
    }
    outcome.candidates = maxCandidates;
    return false;
}

// A null screen pays nothing, so only an accepted candidate carries a win.
void SlotMath::payOutcome(SlotGameProperties& state, SpinOutcome& outcome) const {
    const bool freeGame = state.freeGames != 0;
    const Money multiplier = freeGame ? freeSpinMultiplier(state) : 1;
    // The free-spin multiplier applies to the screen's win only, not to the extra win.
    outcome.win = multiplier * state.betPerLine * outcome.screenWin + outcome.extraWin;
    state.setPaid(freeGame ? state.paid() + outcome.win : outcome.win);
}

// --- Round hooks -------------------------------------------------------------

std::unique_ptr<SlotGameProperties> SlotMath::newProperties() const {
    return std::make_unique<SlotGameProperties>();
}

SpinContext SlotMath::spinContext(const SlotGameProperties& state) const {
    SpinContext context;
    context.freeGamesTotal = state.freeGames;
    return context;
}

int SlotMath::freeSpinMultiplier(const SlotGameProperties&) const { return table.bonusMulti; }

// Only the played count moves; freeGames stays the round's total, which the draw weights may
// depend on.
void SlotMath::countFreeSpin(SlotGameProperties& state) const { ++state.freeGame; }

void SlotMath::endFreeGames(SlotGameProperties& state) const {
    state.freeGame = 0;
    state.freeGames = 0;
}

void SlotMath::beforeCandidates(SlotGameProperties&) const {}

void SlotMath::storeExtraWins(SlotGameProperties&, const ExtraWinList&) const {}

void SlotMath::awardFreeGames(SlotGameProperties& state, RandomSource&) const {
    // Adds rather than sets, so an award during free games lengthens the round: 10 plus 10 makes
    // 20.
    state.freeGames += table.freeGames;
}

// The two percentage formulas differ only in the order of floating-point steps, which can change
// the last bits; fixed95 ignores the percentage.
double SlotMath::bankRaise(Money stake, double percentage) const {
    switch (table.bankRaise) {
        case BankRaise::stakeTimesPercentageFraction:
            return static_cast<double>(stake) * (percentage / 100.0);
        case BankRaise::fixed95:
            return static_cast<double>(stake) * 0.95;
        case BankRaise::stakeTimesPercentageOver100:
            break;
    }
    return static_cast<double>(stake) * percentage / 100.0;
}

}  // namespace qs

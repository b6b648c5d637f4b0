/*
 * Computes a game's expected return by combining the law of its base screens with the mean win of
 * the free round they can award. addingFreeRound turns a round into a chain of states, one per
 * awarded total, and solves it for the mean win at once; the mean spins and the chance of paying
 * nothing are left as functions that solve it on demand. exactReturn takes such a result and
 * scales it to the total bet.
 */
#include "slots/engine/math/exact/exact_return.h"

#include "slots/engine/math/exact/zero_odds.h"
#include "slots/engine/math/exact/screen_law.h"

#include <memory>
#include <stdexcept>

namespace qs {

ExactReturn exactReturn(const SlotMath& math, int lines, double percentage, const FreeRoundLaw& freeRound) {
    const ScreenLaw base(math, SpinContext{});
    const ZeroOdds zero = zeroOdds(base, lines);
    const double drawn = percentage / math.tables().nullSpinDivisor;  // the chance a screen is drawn
    const double trigger = base.triggerProbability();
    // Checked before the call below, since calling an empty std::function would throw a less
    // telling error.
    if (zero.withAward > 0 && !freeRound.chancePaysNothing) {
        throw std::logic_error("an awarding screen can pay nothing: the free round's chance of paying nothing is needed");
    }
    const double paysNothingThenAwards = zero.withAward > 0 ? zero.withAward * freeRound.chancePaysNothing() : 0.0;

    ExactReturn result;
    result.game = math.tables().gameId;
    result.lines = lines;
    result.nullRate = 1 - drawn;
    result.baseLineRtp = drawn * base.meanLinePays(lines) / lines;
    result.baseAnywhereRtp = drawn * base.meanAnywherePay(lines) / lines;
    result.baseRtp = result.baseLineRtp + result.baseAnywhereRtp;
    result.freeTriggerRate = drawn * trigger;
    // The round's mean is in bets per line, so 18 on 9 lines becomes 2 total bets.
    result.freeRoundMeanWin = freeRound.meanWin / lines;
    result.freeRoundMeanSpins = freeRound.meanSpins();
    result.freeRtp = result.freeTriggerRate * result.freeRoundMeanWin;
    result.rtp = result.baseRtp + result.freeRtp;
    // A drawn screen yields nothing if it pays zero and either awards no round or awards one that
    // also pays zero.
    const double nothing = zero.withoutAward + paysNothingThenAwards;
    result.hitFrequency = drawn * (1 - nothing);
    return result;
}

double exactRtp(const SlotMath& math, int lines, double percentage, const FreeRoundLaw& freeRound) {
    const ScreenLaw base(math, SpinContext{});
    const double drawn = percentage / math.tables().nullSpinDivisor;
    return drawn * (base.meanWin(lines) + base.triggerProbability() * freeRound.meanWin) / lines;
}

FreeRoundLaw addingFreeRound(const SlotMath& math, int lines, const SpinContext& first) {
    const int games = math.tables().freeGames;
    const int multiplier = math.freeSpinMultiplier(*math.newProperties());
    // One state per awarded total; the last one stands for every larger total.
    auto laws = std::make_shared<std::vector<ScreenLaw>>();
    SpinContext context = first;
    // With 10 games per award the totals run 10, 20, 30; if 30 and 40 draw alike, the loop stops
    // with three states. It ends only once two neighbouring totals share a draw.
    for (context.freeGamesTotal = games;; context.freeGamesTotal += games) {
        laws->emplace_back(math, context);
        SpinContext more = context;
        more.freeGamesTotal += games;
        if (math.screenDraw(context) == math.screenDraw(more)) {
            break;
        }
    }
    const int states = static_cast<int>(laws->size());
    const auto chainOf = [games, states](const std::vector<double>& stay, const std::vector<double>& award) {
        FreeGamesChain chain;
        chain.games = games;
        chain.start.assign(states, 0.0);
        chain.start[0] = 1;
        chain.steps.resize(states);
        for (int state = 0; state < states; ++state) {
            // The last state leads back to itself on an award: with three states, 0 goes to 1, 1
            // to 2 and 2 to 2.
            const int next = std::min(state + 1, states - 1);
            chain.steps[state].push_back({state, stay[state], 0});
            chain.steps[state].push_back({next, 0, award[state]});
        }
        return chain;
    };
    std::vector<double> stay;
    std::vector<double> award;
    std::vector<double> reward;
    for (const ScreenLaw& law : *laws) {
        const double trigger = law.triggerProbability();
        stay.push_back(1 - trigger);
        award.push_back(trigger);
        reward.push_back(multiplier * law.meanWin(lines));
    }
    FreeGamesChain chain = chainOf(stay, award);
    chain.reward = reward;

    FreeRoundLaw round;
    // Throws std::invalid_argument when the highest award chance times the games per award reaches
    // 1, as 0.125 with 8 games does.
    round.meanWin = meanRoundWin(chain);
    // A reward of 1 per spin makes the same solver count spins; the lambda keeps its own copy of
    // this chain.
    chain.reward.assign(states, 1.0);
    round.meanSpins = [chain] { return meanRoundWin(chain); };
    // Sharing ownership of laws keeps them alive after this function returns. The quiet chances of
    // a state add up to less than 1 when a spin can pay, and that missing share ends the chain's
    // chance of paying nothing.
    round.chancePaysNothing = [laws, lines, chainOf] {
        std::vector<double> stayQuiet;
        std::vector<double> awardQuiet;
        for (const ScreenLaw& law : *laws) {
            const ZeroOdds zero = zeroOdds(law, lines);
            stayQuiet.push_back(zero.withoutAward);
            awardQuiet.push_back(zero.withAward);
        }
        return chanceRoundPaysNothing(chainOf(stayQuiet, awardQuiet));
    };
    return round;
}

}  // namespace qs

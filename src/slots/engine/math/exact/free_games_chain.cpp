#include "slots/engine/math/exact/free_games_chain.h"

#include <algorithm>
#include <cmath>

namespace qs {

namespace {

// value[r][s]: what is still to come with r free games left in state s;
// value[0] is the boundary. A spin uses one game and an award adds `games`.
// Solved up to 40 awards' worth of games left.
double solve(const FreeGamesChain& chain, const std::vector<double>& reward, double boundary) {
    const int states = static_cast<int>(chain.start.size());
    const int levels = 40 * chain.games;
    std::vector<std::vector<double>> value(levels + 1, std::vector<double>(states, 0.0));
    value[0].assign(states, boundary);
    const auto startValue = [&] {
        double sum = 0;
        for (int state = 0; state < states; ++state) {
            sum += chain.start[state] * value[chain.games][state];
        }
        return sum;
    };
    // Gauss-Seidel: each level takes the level below from this sweep and the
    // level an award leads to from the last. High levels converge slowly
    // but weigh little in the start value, so the sweeps stop once the start
    // value has stood still (to 1e-15) twice running.
    double result = 0;
    int still = 0;
    for (int sweep = 0; sweep < 100000 && still < 2; ++sweep) {
        for (int left = 1; left <= levels; ++left) {
            const auto& after = value[left - 1];
            const auto& afterAward = value[std::min(left - 1 + chain.games, levels)];
            for (int state = 0; state < states; ++state) {
                double sum = reward.empty() ? 0.0 : reward[state];
                for (const FreeGamesChain::Step& step : chain.steps[state]) {
                    sum += step.withoutAward * after[step.next] + step.withAward * afterAward[step.next];
                }
                value[left][state] = sum;
            }
        }
        const double previous = result;
        result = startValue();
        still = std::abs(result - previous) <= 1e-15 * std::abs(result) ? still + 1 : 0;
    }
    return result;
}

}  // namespace

double meanRoundWin(const FreeGamesChain& chain) { return solve(chain, chain.reward, 0.0); }

double chanceRoundPaysNothing(const FreeGamesChain& zeroChain) { return solve(zeroChain, {}, 1.0); }

}  // namespace qs

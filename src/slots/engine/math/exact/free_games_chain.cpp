#include "slots/engine/math/exact/free_games_chain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qs {

namespace {

// How many games left to solve for. A spin uses one game and an award adds
// `games`, so the games left climb like a walk that steps down by one or up
// by games - 1. With an award chance of at most p per spin, the chance of
// ever climbing L above the start is below exp(-theta L), theta the root of
// (1 - p) e^-theta + p e^((games - 1) theta) = 1 (Lundberg's bound); the
// levels reach where that is below 1e-20.
int levelsFor(const FreeGamesChain& chain) {
    double award = 0;
    for (const auto& steps : chain.steps) {
        double chance = 0;
        for (const FreeGamesChain::Step& step : steps) {
            chance += step.withAward;
        }
        award = std::max(award, chance);
    }
    if (award * chain.games >= 1) {
        throw std::invalid_argument("free-games rounds whose awards make up for the games they use never end");
    }
    const auto excess = [&](double theta) {
        return (1 - award) * std::exp(-theta) + award * std::exp((chain.games - 1) * theta) - 1;
    };
    double low = 0;  // excess < 0 just above 0 (the walk drifts down), > 0 far up
    double high = 1;
    while (award > 0 && excess(high) < 0) {
        high *= 2;
    }
    for (int step = 0; step < 100 && award > 0; ++step) {
        const double middle = (low + high) / 2;
        (excess(middle) < 0 ? low : high) = middle;
    }
    const double climb = award > 0 ? std::log(1e20) / low : 0;
    return std::clamp(static_cast<int>(std::ceil(climb)) + chain.games, 2 * chain.games, 200 * chain.games);
}

// value[r][s]: what is still to come with r free games left in state s;
// value[0] is the boundary.
double solve(const FreeGamesChain& chain, const std::vector<double>& reward, double boundary) {
    const int states = static_cast<int>(chain.start.size());
    const int levels = levelsFor(chain);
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

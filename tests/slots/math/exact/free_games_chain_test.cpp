#include "slots/engine/math/exact/free_games_chain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qs {
namespace {

FreeGamesChain oneState(int games, double award, double reward) {
    FreeGamesChain chain;
    chain.games = games;
    chain.start = {1.0};
    chain.reward = {reward};
    chain.steps = {{{0, 1 - award, award}}};
    return chain;
}

// With one state every spin is alike: a round of n games in which each spin
// awards n more with chance p plays n / (1 - n p) spins on average (Wald).
TEST(FreeGamesChainTest, OneStateRoundsPlayWaldsNumberOfSpins) {
    const struct {
        int games;
        double award;
    } cases[] = {{10, 0.0}, {10, 0.015}, {15, 0.03}, {10, 0.052}};
    for (const auto& [games, award] : cases) {
        EXPECT_NEAR(meanRoundWin(oneState(games, award, 2.5)), 2.5 * games / (1 - games * award),
                    1e-12 * games / (1 - games * award))
            << games << " " << award;
    }
}

// The chance that no spin pays: every passage from one game left to none
// ends quietly with the chance q that solves q = a + b q^n, where a and b are
// the chances of a quiet spin without and with an award.
TEST(FreeGamesChainTest, ARoundPaysNothingOnlyIfEveryPassageIsQuiet) {
    FreeGamesChain chain;
    chain.games = 10;
    chain.start = {1.0};
    chain.steps = {{{0, 0.6, 0.004}}};
    double passage = 0;
    for (int i = 0; i < 200; ++i) {
        passage = 0.6 + 0.004 * std::pow(passage, 10);
    }
    EXPECT_NEAR(chanceRoundPaysNothing(chain), std::pow(passage, 10), 1e-15);
}

// Two states that alternate: the round's value is the sum over the games
// left, state by state, of what a spin in that state pays.
TEST(FreeGamesChainTest, StatesCarriedFromSpinToSpinWeighTheirRewards) {
    FreeGamesChain chain;
    chain.games = 3;
    chain.start = {1.0, 0.0};
    chain.reward = {1.0, 10.0};
    chain.steps = {{{1, 1.0, 0.0}}, {{0, 1.0, 0.0}}};
    EXPECT_DOUBLE_EQ(meanRoundWin(chain), 1 + 10 + 1);
}

}  // namespace
}  // namespace qs

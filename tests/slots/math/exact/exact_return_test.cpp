#include "slots/games/registry/math/game_returns.h"

#include "slots/engine/math/exact/screen_law.h"
#include "slots/engine/math/slot_round.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/silvandro/math/silvandro_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace qs {
namespace {

class ExactReturnTest : public testing::TestWithParam<int> {
protected:
    const SlotMath& math() const { return *findSlotMath(GetParam()); }
    ExactReturn exact(int lines = 9) const { return *exactReturnOf(GetParam(), lines); }
};

INSTANTIATE_TEST_SUITE_P(Games, ExactReturnTest, testing::ValuesIn(slotGameIds),
                         [](const testing::TestParamInfo<int>& info) {
                             return findSlotMath(info.param)->tables().gameWord;
                         });

// The base return computed another way: every reel stop (an index into the
// flat distribution) of each of a column's three draws, refused stops left
// out, gives each symbol's chance to stand in a given row; then every line of
// five symbols, paid by the engine's own evaluation, and every set of reels
// that hold each symbol paying anywhere.
TEST_P(ExactReturnTest, BaseReturnAgreesWithEveryReelStopAndEveryLine) {
    const SlotTables& table = math().tables();
    const std::vector<int>& stops = math().slotsDistribution();
    const ScreenDraw draw = math().screenDraw(SpinContext{});
    std::array<std::array<double, maxSymbols>, reelCount> inRow{};  // chance of a symbol in any one row
    std::array<std::array<double, maxSymbols>, reelCount> onReel{};
    for (int reel = 0; reel < reelCount; ++reel) {
        if (reel > 0 && draw[reel].lastIndex == draw[reel - 1].lastIndex &&
            draw[reel].excluded == draw[reel - 1].excluded) {
            inRow[reel] = inRow[reel - 1];  // the same draw as the reel before
            onReel[reel] = onReel[reel - 1];
            continue;
        }
        const auto allowed = [&](int stop, SymbolMask taken) {
            const int symbol = stops[stop];
            return ((draw[reel].excluded | taken) >> symbol & 1U) == 0;
        };
        const auto countAllowed = [&](SymbolMask taken) {
            int count = 0;
            for (int stop = 0; stop <= draw[reel].lastIndex; ++stop) {
                count += allowed(stop, taken) ? 1 : 0;
            }
            return count;
        };
        const int first = countAllowed(0);
        for (int a = 0; a <= draw[reel].lastIndex; ++a) {
            if (!allowed(a, 0)) {
                continue;
            }
            const SymbolMask one = symbolBit(stops[a]);
            const int second = countAllowed(one);
            for (int b = 0; b <= draw[reel].lastIndex; ++b) {
                if (!allowed(b, one)) {
                    continue;
                }
                const SymbolMask two = one | symbolBit(stops[b]);
                const double chance = 1.0 / first / second;  // the third symbol: any of the others
                std::map<int, int> third;
                for (int c = 0; c <= draw[reel].lastIndex; ++c) {
                    if (allowed(c, two)) {
                        ++third[stops[c]];
                    }
                }
                const int thirdCount = countAllowed(two);
                for (const auto& [symbol, count] : third) {
                    const double all = chance * count / thirdCount;
                    for (const int held : {stops[a], stops[b], symbol}) {
                        onReel[reel][held] += all;
                        inRow[reel][held] += all / 3;  // the shuffle puts it in each row alike
                    }
                }
            }
        }
    }
    double line = 0;
    Line symbols{};
    int lines = 1;
    for (int reel = 0; reel < reelCount; ++reel) {
        lines *= table.symbolCount;
    }
    for (int index = 0; index < lines; ++index) {
        double chance = 1;
        for (int reel = 0, rest = index; reel < reelCount; ++reel, rest /= table.symbolCount) {
            symbols[reel] = rest % table.symbolCount;
            chance *= inRow[reel][symbols[reel]];
        }
        if (chance > 0) {
            line += chance * math().getLineWin(symbols).pay;
        }
    }
    double anywhere = 0;
    for (int symbol = 0; symbol < table.symbolCount; ++symbol) {
        if ((table.anywhereSymbols >> symbol & 1U) == 0) {
            continue;
        }
        for (unsigned reels = 1; reels < (1U << reelCount); ++reels) {
            double chance = 1;
            for (int reel = 0; reel < reelCount; ++reel) {
                chance *= (reels >> reel & 1U) != 0 ? onReel[reel][symbol] : 1 - onReel[reel][symbol];
            }
            anywhere += chance * table.payTable[symbol][std::popcount(reels) - 1];
        }
    }
    const double drawn = 95.0 / table.nullSpinDivisor;
    const ExactReturn result = exact();
    EXPECT_NEAR(result.baseLineRtp, drawn * line, 1e-12);
    EXPECT_NEAR(result.baseAnywhereRtp, drawn * anywhere, 1e-12);
    EXPECT_NEAR(result.nullRate, 1 - drawn, 1e-15);
    EXPECT_NEAR(result.baseRtp + result.freeRtp, result.rtp, 1e-15);
}

// Every line reads the same law, so the return cannot depend on how many are played.
TEST_P(ExactReturnTest, TheReturnIsTheSameOnAnyNumberOfLines) {
    const ExactReturn nine = exact(9);
    for (const int lines : {1, 5}) {
        const ExactReturn fewer = exact(lines);
        EXPECT_NEAR(fewer.rtp, nine.rtp, 1e-13) << lines;
        EXPECT_NEAR(fewer.freeRoundMeanWin, nine.freeRoundMeanWin, 1e-10) << lines;
        EXPECT_LT(fewer.hitFrequency, nine.hitFrequency) << lines;
    }
}

// Whole rounds played by the engine with no bank (fixed seed) land within
// four standard errors of every exact figure.
TEST_P(ExactReturnTest, SimulatedRoundsAgreeWithinFourStandardErrors) {
    constexpr long long spins = 400000;
    auto state = math().newProperties();
    PlainSlotAccount account(std::numeric_limits<int>::max(), std::numeric_limits<double>::infinity());
    SlotRound round(math(), *state, account);
    RandomSource random(20260313);
    double won = 0;
    double squares = 0;
    double freeWon = 0;
    double freeSquares = 0;
    long long hits = 0;
    long long awards = 0;
    long long nulls = 0;
    for (long long spin = 0; spin < spins; ++spin) {
        account.apply({.credits = std::numeric_limits<int>::max() - account.credits()});
        const RoundSummary summary = round.playRound(random);
        const double win = (summary.baseWin + summary.freeWin) / 9.0;
        won += win;
        squares += win * win;
        hits += win > 0 ? 1 : 0;
        nulls += summary.nullSpin ? 1 : 0;
        if (summary.awarded) {
            ++awards;
            freeWon += summary.freeWin / 9.0;
            freeSquares += summary.freeWin / 9.0 * summary.freeWin / 9.0;
        }
    }
    const auto within = [](double simulated, double exactValue, double error, const char* what) {
        EXPECT_LT(std::abs(simulated - exactValue), 4 * error) << what << ": " << simulated << " vs " << exactValue;
    };
    const auto rate = [](long long count, double exactRate, const char* what, double n) {
        EXPECT_LT(std::abs(count / n - exactRate), 4 * std::sqrt(exactRate * (1 - exactRate) / n))
            << what << ": " << count / n << " vs " << exactRate;
    };
    const ExactReturn result = exact();
    const double n = spins;
    within(won / n, result.rtp, std::sqrt((squares / n - won / n * won / n) / n), "return");
    rate(hits, result.hitFrequency, "hit frequency", n);
    rate(awards, result.freeTriggerRate, "award rate", n);
    rate(nulls, result.nullRate, "null spins", n);
    const double rounds = static_cast<double>(awards);
    within(freeWon / rounds, result.freeRoundMeanWin,
           std::sqrt((freeSquares / rounds - freeWon / rounds * freeWon / rounds) / rounds), "free-games round");
}

// Silvandro's closed form against a recursion over the multiplier and the
// games left in the set, cut off where the chance of more awards is nothing.
TEST(ExactReturnSilvandroTest, TheClosedFormAgreesWithARecursionOverSets) {
    const SilvandroMath& math = silvandroMath();
    const int games = math.tables().freeGames;
    SpinContext context;
    context.freeGamesTotal = games;
    const ScreenLaw law(math, context);
    const double mean = law.meanWin(9);
    const double award = law.triggerProbability();
    constexpr int highest = 400;
    // next[r]: what the rest of the round pays at multiplier m + 1 with r games left.
    std::vector<double> next(games + 1, 0.0);
    for (int multiplier = highest; multiplier >= SilvandroMath::firstFreeGamesMulti; --multiplier) {
        std::vector<double> value(games + 1, 0.0);
        for (int left = 1; left <= games; ++left) {
            value[left] = multiplier * mean + award * next[games] + (1 - award) * value[left - 1];
        }
        next = value;
    }
    EXPECT_NEAR(exactReturnOf(14)->freeRoundMeanWin * 9, next[games], 1e-9 * next[games]);
}

// The moments of a whole spin come from each game's round as a chain of its
// own (spin laws split by where they lead, chests drawn one by one); their
// mean must be the return the round's law gives another way, and the chain
// must leave out no more than a trace.
TEST_P(ExactReturnTest, TheSpinsMomentsHaveTheExactReturnAsTheirMean) {
    const SpinMoments moments = *exactSpinMomentsOf(GetParam());
    EXPECT_NEAR(moments.mean / payLineCount, exact().rtp, 1e-12);
    EXPECT_LT(moments.unfinished, 1e-12);
    const double deviation = std::sqrt(moments.square - moments.mean * moments.mean) / payLineCount;
    EXPECT_GT(deviation, 5);
    EXPECT_LT(deviation, 15);
}

}  // namespace
}  // namespace qs

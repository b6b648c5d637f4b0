#include "slots/games/silvandro/math/silvandro_exact.h"

#include "slots/engine/math/exact/screen_law.h"
#include "slots/engine/math/exact/zero_odds.h"
#include "slots/games/silvandro/math/silvandro_math.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace qs {

FreeRoundLaw silvandroFreeRound(int lines) {
    const SilvandroMath& math = silvandroMath();
    const int games = math.tables().freeGames;
    SpinContext context;
    context.freeGamesTotal = games;
    auto law = std::make_shared<ScreenLaw>(math, context);
    const double award = law->triggerProbability();
    // A set plays until its first award or its last game: spins per set, and
    // the chance that it ends in an award (and the next set follows).
    const double unawarded = std::pow(1 - award, games);
    const double spinsPerSet = (1 - unawarded) / award;
    const double nextSet = 1 - unawarded;
    // Set k (k = 0, 1, ...) is reached with chance nextSet^k and plays at multiplier first + k.
    const double first = SilvandroMath::firstFreeGamesMulti;
    const double meanMultiplierSum = first / (1 - nextSet) + nextSet / ((1 - nextSet) * (1 - nextSet));

    FreeRoundLaw round;
    round.meanWin = law->meanWin(lines) * spinsPerSet * meanMultiplierSum;
    round.meanSpins = [spins = spinsPerSet / (1 - nextSet)] { return spins; };
    round.chancePaysNothing = [law, lines, games] {
        const ZeroOdds zero = zeroOdds(*law, lines);
        // Nothing pays when a whole set pays nothing without an award, or some
        // quiet spin of it awards and the fresh round then pays nothing.
        const double quietSet = std::pow(zero.withoutAward, games);
        const double quietBeforeAward = (1 - quietSet) / (1 - zero.withoutAward);
        return quietSet / (1 - zero.withAward * quietBeforeAward);
    };
    return round;
}

RoundModel silvandroRoundModel(int lines) {
    const SilvandroMath& math = silvandroMath();
    SpinContext context;
    context.freeGamesTotal = math.tables().freeGames;
    const auto spins = screenMoments(ScreenLaw(math, context), lines);
    // State k plays at multiplier firstFreeGamesMulti + k. A round reaches its
    // k-th set with the chance that each set before ended in an award (about
    // 1 in 4 here): the last state stands for every later one, which rounds
    // reach with a chance far below any other left out.
    constexpr int states = 60;
    RoundModel model;
    model.games = math.tables().freeGames;
    model.awardRestarts = true;
    model.starts = {{{0, 1.0}}};
    for (int state = 0; state < states; ++state) {
        const int multiplier = SilvandroMath::firstFreeGamesMulti + state;
        model.steps.emplace_back();
        for (const auto& [outcome, win] : spins) {
            model.steps.back().push_back({outcome.awards ? std::min(state + 1, states - 1) : state, outcome.awards,
                                          {win.chance, win.mean * multiplier, win.square * multiplier * multiplier}});
        }
    }
    return model;
}

}  // namespace qs

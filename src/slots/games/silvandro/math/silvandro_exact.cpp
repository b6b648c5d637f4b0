#include "slots/games/silvandro/math/silvandro_exact.h"

#include "slots/engine/math/exact/screen_law.h"
#include "slots/engine/math/exact/zero_odds.h"
#include "slots/games/silvandro/math/silvandro_math.h"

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

}  // namespace qs

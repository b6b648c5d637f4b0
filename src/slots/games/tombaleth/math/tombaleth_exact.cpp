/*
 * Works out the free-games round by solving it once for each bonus symbol, 0 to 8, and mixing the
 * nine results with equal weight.
 */
#include "slots/games/tombaleth/math/tombaleth_exact.h"

#include "slots/games/tombaleth/math/tombaleth_math.h"

#include <memory>
#include <vector>

namespace qs {

FreeRoundLaw tombalethFreeRound(int lines) {
    // Held by shared pointer because the two functions set below read these laws after this call
    // has returned.
    auto bySymbol = std::make_shared<std::vector<FreeRoundLaw>>();
    FreeRoundLaw round;
    for (int symbol = 0; symbol <= TombalethMath::highestSymbol; ++symbol) {
        SpinContext context;
        context.bonusSymbol = symbol;
        bySymbol->push_back(addingFreeRound(tombalethMath(), lines, context));
        // Means of an even mixture simply average, so each symbol adds a ninth of its own.
        round.meanWin += bySymbol->back().meanWin / (TombalethMath::highestSymbol + 1);
    }
    // Awards come alike whatever the bonus symbol, so every symbol's rounds are as long.
    round.meanSpins = [bySymbol] { return bySymbol->front().meanSpins(); };
    // Averaged only when called, unlike meanWin, which is summed at once.
    round.chancePaysNothing = [bySymbol] {
        double chance = 0;
        for (const FreeRoundLaw& law : *bySymbol) {
            chance += law.chancePaysNothing() / static_cast<double>(bySymbol->size());
        }
        return chance;
    };
    return round;
}

RoundModel tombalethRoundModel(int lines) {
    std::vector<RoundModel> bySymbol;
    for (int symbol = 0; symbol <= TombalethMath::highestSymbol; ++symbol) {
        SpinContext context;
        context.bonusSymbol = symbol;
        bySymbol.push_back(addingRoundModel(tombalethMath(), lines, context));
    }
    return mixedRoundModel(bySymbol);
}

}  // namespace qs

/*
 * Sums the chances of screens that pay nothing, over all played lines and without a tracker, by
 * award.
 */
#include "slots/engine/math/exact/zero_odds.h"

#include "slots/engine/math/exact/screen_wins.h"

namespace qs {

ZeroOdds zeroOdds(const ScreenLaw& law, int lines) {
    ZeroOdds odds;
    for (const auto& [outcome, nothing] : screenWinMoments(law, lines, nullptr, ~0U, WinReading::nothing)) {
        (outcome.awards ? odds.withAward : odds.withoutAward) += nothing.chance;
    }
    return odds;
}

}  // namespace qs

/*
 * Counts an autoplay's spins down and compares its limits with the balance, stake and last win
 * before a next spin. A chosen count of zero or less becomes -1, which is neither counted down nor
 * taken for "all played".
 */
#include "slots/engine/page/round/auto_play_run.h"

namespace qs {

AutoPlayRun::AutoPlayRun(const AutoPlayOptions& chosen, Money credits, int units)
    : options(chosen), startCredits(credits), denomination(units), left(chosen.spins > 0 ? chosen.spins : untilStopped) {}

void AutoPlayRun::spinStarted() {
    if (left > 0) {
        --left;
    }
}

// The first reason met is the one given. From a start of 1000 units, a balance of 700 and a stake
// of 50 make a fall of 350, past a loss limit of 30 credits at 10 units each.
std::optional<AutoPlayEnd> AutoPlayRun::endBefore(Money credits, Money stake, Money lastWinCredits) const {
    if (options.winLimit > 0 && lastWinCredits > options.winLimit) {
        return AutoPlayEnd::winLimit;
    }
    if (left == 0) {
        return AutoPlayEnd::spinsPlayed;
    }
    if (stake > credits) {
        return AutoPlayEnd::balance;
    }
    // The fall from the start, the next stake included, stays within the limit.
    if (options.lossLimit > 0 && startCredits - (credits - stake) > options.lossLimit * denomination) {
        return AutoPlayEnd::lossLimit;
    }
    return std::nullopt;
}

}  // namespace qs

#pragma once

#include "account/money.h"
#include "client/player_settings.h"

#include <optional>

namespace qs {

// Why an autoplay ends by itself.
enum class AutoPlayEnd { spinsPlayed, lossLimit, winLimit, freeGames, balance };

// An autoplay under way: the spins it has left and the limits it started
// with, counted from the balance at its start. The round asks it before
// each spin it would start, and at an award of free games. Money in money
// units, the options' amounts in credits of `denomination` units.
class AutoPlayRun {
public:
    static constexpr int untilStopped = -1;

    AutoPlayRun(const AutoPlayOptions& options, Money startCredits, int denomination);

    // A base spin began (free spins are not counted).
    void spinStarted();
    int spinsLeft() const { return left; }  // untilStopped when it has no count

    // What ends it before the next spin, if anything: the spins played, a
    // stake that would take the balance below the loss limit (or that it
    // cannot pay), or the win just taken (credits) above the win limit.
    std::optional<AutoPlayEnd> endBefore(Money credits, Money stake, Money lastWinCredits) const;
    // Whether an award of free games ends it.
    bool endsAtFreeGames() const { return options.stopOnFreeGames; }

private:
    AutoPlayOptions options;
    Money startCredits;
    int denomination;
    int left;
};

}  // namespace qs

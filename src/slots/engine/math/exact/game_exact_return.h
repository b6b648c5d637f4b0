#pragma once

#include "slots/engine/math/exact/exact_return.h"
#include "slots/engine/math/exact/round_model.h"
#include "slots/engine/math/slot_tables.h"

namespace qs {

// A game's exact figures from its registration (the struct of its entry in
// the table of games: its math, and its own free-games law where it names one).

// What a free-games round of the game pays: its own law, or else one in
// which an award only adds games.
template <class Game>
FreeRoundLaw freeRoundLawOf(int lines) {
    if constexpr (requires { Game::freeRound(lines); }) {
        return Game::freeRound(lines);
    } else {
        return addingFreeRound(Game::math(), lines);
    }
}

// A free-games round of the game as a chain, for the moments of a whole
// spin: its own model, or else one in which an award only adds games.
template <class Game>
RoundModel roundModelOf(int lines) {
    if constexpr (requires { Game::roundModel(lines); }) {
        return Game::roundModel(lines);
    } else {
        return addingRoundModel(Game::math(), lines);
    }
}

// The theoretical return to player shown to the player (a fraction, at the
// payout percentage of 95): computed at its first use in a run, then kept.
// The same on any number of lines, as every line reads the same law.
template <class Game>
double theoreticalReturn() {
    static const double value = exactRtp(Game::math(), payLineCount, 95, freeRoundLawOf<Game>(payLineCount));
    return value;
}

}  // namespace qs

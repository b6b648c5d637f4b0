/*
 * Turns a game id known only at run time into the exact calculations for that game's own type, by
 * walking the table of games.
 */
#include "slots/games/registry/math/game_returns.h"

#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/games/registry/math/slot_games.h"

namespace qs {

std::optional<ExactReturn> exactReturnOf(int gameId, int lines, double percentage) {
    std::optional<ExactReturn> found;
    // The lambda is compiled for each game, so each must have an id and a math(); only the game
    // whose id matches is calculated.
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        if (Game::id == gameId) {
            found = exactReturn(Game::math(), lines, percentage, freeRoundLawOf<Game>(lines));
        }
    });
    return found;
}

std::optional<SpinMoments> exactSpinMomentsOf(int gameId, int lines, double percentage) {
    std::optional<SpinMoments> found;
    // An id that matches no game leaves the result empty.
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        if (Game::id == gameId) {
            found = spinMoments(Game::math(), lines, percentage, roundModelOf<Game>(lines));
        }
    });
    return found;
}

}  // namespace qs

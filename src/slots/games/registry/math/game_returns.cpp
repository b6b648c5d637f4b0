/*
 * Finds a game's math by id, pairs it with the law of its free-games round and hands both to the
 * exact-return calculation. An unknown id gives an empty result in one function and an exception
 * in the other, which also remembers its figures.
 */
#include "slots/games/registry/math/game_returns.h"

#include "slots/games/registry/math/slot_games.h"

#include <map>
#include <optional>
#include <mutex>
#include <stdexcept>

namespace qs {

namespace {

// A game whose free games carry more than their count names its own law;
// in the others an award only adds games.
FreeRoundLaw freeRoundOf(int gameId, const SlotMath& math, int lines) {
    std::optional<FreeRoundLaw> own;
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        // Games without a freeRound member drop this branch at compile time, so they need no stub.
        if constexpr (requires { Game::freeRound(lines); }) {
            if (Game::id == gameId) {
                own = Game::freeRound(lines);
            }
        }
    });
    return own ? *std::move(own) : addingFreeRound(math, lines);
}

}  // namespace

std::optional<ExactReturn> exactReturnOf(int gameId, int lines, double percentage) {
    const SlotMath* math = findSlotMath(gameId);
    if (math == nullptr) {
        return std::nullopt;
    }
    return exactReturn(*math, lines, percentage, freeRoundOf(gameId, *math, lines));
}

double theoreticalReturnOf(int gameId) {
    static std::mutex guard;
    static std::map<int, double> known;
    const std::lock_guard lock(guard);
    const auto found = known.find(gameId);
    if (found != known.end()) {
        return found->second;
    }
    const SlotMath* math = findSlotMath(gameId);
    if (math == nullptr) {
        throw std::invalid_argument("no game has the id " + std::to_string(gameId));
    }
    const int lines = payLineCount;
    // The right side is evaluated before the map entry is made, so a calculation that throws
    // leaves no zero behind as a known value.
    return known[gameId] = exactRtp(*math, lines, 95, freeRoundOf(gameId, *math, lines));
}

}  // namespace qs

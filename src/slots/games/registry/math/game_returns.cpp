#include "slots/games/registry/math/game_returns.h"

#include "slots/games/pirrano/math/pirrano_exact.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/silvandro/math/silvandro_exact.h"
#include "slots/games/tombaleth/math/tombaleth_exact.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace qs {

namespace {

FreeRoundLaw freeRoundOf(int gameId, const SlotMath& math, int lines) {
    switch (gameId) {
        case 14:
            return silvandroFreeRound(lines);
        case 17:
            return pirranoFreeRound(lines);
        case 18:
            return tombalethFreeRound(lines);
        default:  // Ondavira, Regalune, Nautaro: awards add games, nothing else is carried
            return addingFreeRound(math, lines);
    }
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
    return known[gameId] = exactRtp(*math, lines, 95, freeRoundOf(gameId, *math, lines));
}

}  // namespace qs

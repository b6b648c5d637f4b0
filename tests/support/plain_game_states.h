#pragma once

#include "account/terminal.h"

#include <memory>
#include <vector>

namespace qs::test {

// The slot games' ids in the lobby's order, each making a state of the
// engine's own class: for the client and lobby tests, which play no game.
inline std::vector<Terminal::GameState> plainGameStates(const std::vector<int>& ids = {1, 13, 18, 14, 17, 69}) {
    std::vector<Terminal::GameState> games;
    for (const int id : ids) {
        games.push_back({id, [](RandomSource&) { return std::make_unique<SlotGameProperties>(); }});
    }
    return games;
}

}  // namespace qs::test

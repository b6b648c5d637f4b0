/*
 * Looks up facts about the slot games by walking the table of games, where each visit supplies a
 * game's type. Lookups compare ids at run time and return null or an empty optional when none
 * matches.
 */
#include "slots/games/registry/math/slot_games.h"

namespace qs {

std::string gameTableText() {
    std::string text;
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        text += std::to_string(Game::id) + " " + std::string(Game::word) + "\n";
    });
    return text;
}

const SlotMath* findSlotMath(int gameId) {
    const SlotMath* found = nullptr;
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        if (Game::id == gameId) {
            // This points at the object that math() returns by reference, so no copy is made and
            // the caller must not delete it.
            found = &Game::math();
        }
    });
    return found;
}

std::optional<ExtraWinDraw> extraWinDrawOf(int gameId) {
    std::optional<ExtraWinDraw> found;
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        // Tested at compile time, so a game that lacks extraWinDraw() still compiles and simply
        // leaves the result empty.
        if constexpr (requires { Game::extraWinDraw(); }) {
            if (Game::id == gameId) {
                found = Game::extraWinDraw();
            }
        }
    });
    return found;
}

std::vector<Terminal::GameState> slotGameStates() {
    std::vector<Terminal::GameState> states;
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        // The lambda captures nothing: the game is fixed by its type, and the state is made only
        // when the lambda is called.
        states.push_back({Game::id, [](RandomSource& random) {
                              const SlotMath& math = Game::math();
                              std::unique_ptr<SlotGameProperties> state = math.newProperties();
                              state->slots = math.getRandomNullSlots({}, random);
                              return state;
                          }});
    });
    return states;
}

}  // namespace qs

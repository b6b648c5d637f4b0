#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace qs {

// A list of games, each a struct of the game's registration: its id and word,
// its math and whatever else its folder supplies (page, artwork, sounds). A
// reader takes only the parts it needs, so the simulator, which reads the
// math alone, links no page code.
template <class... Games>
struct GameList {
    static constexpr std::size_t size = sizeof...(Games);
    static constexpr std::array<int, size> ids{Games::id...};

    // Calls visit(std::type_identity<Game>{}) for each game, in the list's order.
    template <class Visit>
    static void forEach(Visit&& visit) {
        (visit(std::type_identity<Games>{}), ...);
    }

    static constexpr bool idsDiffer() {
        for (std::size_t i = 0; i < size; ++i) {
            for (std::size_t j = i + 1; j < size; ++j) {
                if (ids[i] == ids[j]) {
                    return false;
                }
            }
        }
        return true;
    }
    static_assert(idsDiffer(), "two games of the list share an id");
};

}  // namespace qs

/*
 * Maps a key's name to a Key: the fixed words through a small table, then single digits and
 * capital letters by their offset in the enum.
 */
#include "runtime/input_events.h"

#include <array>
#include <utility>

namespace qs {

std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 9> named{{
        {"Return", Key::enter},
        {"Space", Key::space},
        {"Escape", Key::escape},
        {"Tab", Key::tab},
        {"Left", Key::left},
        {"Right", Key::right},
        {"Up", Key::up},
        {"Down", Key::down},
        {"F11", Key::f11},
    }};
    for (const auto& [word, key] : named) {
        if (name == word) {
            return key;
        }
    }
    // The size test comes first, so name[0] is never read from an empty name; "12" matches
    // nothing.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return digitKey(name[0] - '0');
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return letterKey(name[0]);
    }
    return std::nullopt;
}

}  // namespace qs

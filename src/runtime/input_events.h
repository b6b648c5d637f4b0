#pragma once

#include <optional>
#include <string_view>

namespace qs {

// Pointer input in stage pixels; mouse and touch both arrive as these.
struct PointerEvent {
    enum class Kind { down, up, move };
    Kind kind = Kind::move;
    double x = 0;
    double y = 0;
};

// The keys the game tells apart; every other key arrives as `other` (it
// still closes what any key closes).
enum class Key {
    other,
    enter,  // Return
    space,
    escape,
    tab,
    left,
    right,
    up,
    down,
    f11,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
};

// The key of a digit 0..9, or of a letter 'A'..'Z'.
constexpr Key digitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::digit0) + digit); }
constexpr Key letterKey(char letter) { return static_cast<Key>(static_cast<int>(Key::a) + (letter - 'A')); }
// The digit a key types, if it is one.
constexpr std::optional<int> digitOf(Key key) {
    const int digit = static_cast<int>(key) - static_cast<int>(Key::digit0);
    return digit >= 0 && digit <= 9 ? std::optional<int>(digit) : std::nullopt;
}

// A key by the name scripts give it, as SDL names it: "Return", "Space",
// "Escape", "Tab", "Left", "Right", "Up", "Down", "F11", "0".."9", "A".."Z";
// none for any other name.
std::optional<Key> keyNamed(std::string_view name);

struct KeyEvent {
    enum class Kind { down, up };
    Kind kind = Kind::down;
    Key key = Key::other;
    bool repeat = false;  // auto-repeat of a held key
};

}  // namespace qs

/*
 * Checks the lookup from key names to keys and the conversion between digits and digit keys, in
 * both cases including inputs that must give no answer.
 */
#include "runtime/input_events.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

// Scripts name keys as SDL does; any other name is none.
TEST(InputEvents, KeysAreFoundByTheNamesScriptsGiveThem) {
    const std::pair<const char*, Key> named[] = {
        {"Return", Key::enter}, {"Space", Key::space}, {"Escape", Key::escape}, {"Tab", Key::tab},
        {"Left", Key::left},    {"Right", Key::right}, {"Up", Key::up},         {"Down", Key::down},
        {"F11", Key::f11},      {"0", Key::digit0},    {"7", Key::digit7},      {"A", Key::a},
        {"S", Key::s},          {"Z", Key::z},
    };
    for (const auto& [name, key] : named) {
        EXPECT_EQ(keyNamed(name), key) << name;
    }
    // Names match whole and by exact case: "A" is a key but "a" is not, and "10" is not taken for
    // the digit it starts with.
    for (const char* unknown : {"", "a", "Enter", "return", "F12", "10", "AB", "Keypad 1"}) {
        EXPECT_EQ(keyNamed(unknown), std::nullopt) << unknown;
    }
}

TEST(InputEvents, DigitKeysKnowTheirDigits) {
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(digitOf(digitKey(digit)), digit);
    }
    // Keys without a digit give nullopt rather than 0, which would be mistaken for the key of
    // digit 0.
    for (const Key other : {Key::other, Key::enter, Key::f11, Key::a, Key::z}) {
        EXPECT_EQ(digitOf(other), std::nullopt);
    }
}

}  // namespace
}  // namespace qs

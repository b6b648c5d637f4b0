/*
 * Checks the key guide against the input code in both directions. Each panel row is split into
 * button numbers and key names, and each name must press its button. The names met on the way are
 * collected, and a second pass over a fixed list of keys finds one that presses a button but is
 * missing from the guide.
 */
#include "app/key_guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "client/input_interface.h"
#include "runtime/input_events.h"

namespace qs {
namespace {

// std::ws drops the blanks before each name, so "Left, Right" gives "Left" and "Right"; an empty
// string gives no names.
std::vector<std::string> keyNames(const std::string& keys) {
    std::vector<std::string> names;
    std::istringstream list(keys);
    for (std::string name; std::getline(list >> std::ws, name, ',');) {
        names.push_back(name);
    }
    return names;
}

// "0 LOBBY" is button 0; "2 to 6 LINES" buttons 2 to 6, one key each.
std::vector<int> buttonsOf(const std::string& button) {
    std::istringstream words(button);
    int first = 0;
    int last = 0;
    std::string to;
    words >> first;
    // For "0 LOBBY" the second word is not "to", so only button 0 is returned.
    if (words >> to && to == "to" && words >> last) {
        std::vector<int> buttons;
        for (int b = first; b <= last; ++b) {
            buttons.push_back(b);
        }
        return buttons;
    }
    return {first};
}

// The guide says of the control panel what the panel does: each key it
// names presses that button, and every key that presses a button is named.
TEST(KeyGuide, ThePanelsKeysAreTheKeysThePanelAnswersTo) {
    std::vector<std::string> named;
    for (const PanelKey& row : panelKeys()) {
        const std::vector<int> buttons = buttonsOf(row.button);
        const std::vector<std::string> names = keyNames(row.keys);
        // A row with one button may list several keys for it; otherwise names and buttons are
        // paired by index, so their counts must agree.
        ASSERT_TRUE(buttons.size() == 1 || buttons.size() == names.size()) << row.button;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto key = keyNamed(names[i]);
            ASSERT_TRUE(key) << names[i];
            EXPECT_EQ(InputInterface::keyButton(*key), buttons[buttons.size() == 1 ? 0 : i]) << row.button;
            named.push_back(names[i]);
        }
    }
    std::vector<std::string> every{"Return", "Space", "Escape", "Tab", "Left", "Right", "Up", "Down", "F11"};
    for (char c = '0'; c <= '9'; ++c) {
        every.emplace_back(1, c);
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        every.emplace_back(1, c);
    }
    for (const std::string& name : every) {
        if (InputInterface::keyButton(*keyNamed(name)) >= 0) {
            EXPECT_NE(std::find(named.begin(), named.end(), name), named.end()) << name << " presses a button";
        }
    }
}

}  // namespace
}  // namespace qs

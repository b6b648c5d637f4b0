#pragma once

#include <span>
#include <string>

namespace qs {

// The keys a player can use, as the README and the manual page tell them;
// both are made from these tables, so they cannot say different things.

// A panel button of the slot games and its keys.
struct PanelKey {
    const char* button;  // "7 START"
    const char* keys;    // "Space, Return"
    const char* brief;   // what a brief press does
    const char* held;    // what a press held over 2 s does; "" for the same
};

// A key of a page (or of every page) and what it does there.
struct PageKey {
    const char* page;  // "lobby", "every page"
    const char* keys;
    const char* does;
};

std::span<const PanelKey> panelKeys();
std::span<const PageKey> pageKeys();

// The two tables in Markdown, as the README shows them.
std::string panelKeysMarkdown();
std::string pageKeysMarkdown();

}  // namespace qs

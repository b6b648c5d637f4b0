/*
 * Holds the key tables and turns them into Markdown. Each table is a constant array handed out as
 * a span, so readers see the rows in the order written here, and the Markdown functions walk the
 * same arrays through row(). The texts are string literals, so the spans and their pointers stay
 * good for the whole run.
 */
#include "app/key_guide.h"

#include <array>

namespace qs {

namespace {

// The size must match the rows: a row too many does not compile, while one too few leaves null
// pointers that row() would read. An empty last cell means that holding the button does the same
// as pressing it.
constexpr std::array<PanelKey, 6> panel{{
    {"0 LOBBY", "Escape, 0", "back to the lobby (Escape first closes the info pages)", ""},
    {"1 INFO", "I", "pay table, then rules, then the latest rounds, then back", ""},
    {"2 to 6 LINES", "1, 3, 5, 7, 9", "play 1, 3, 5, 7 or 9 lines; 1 LINE is RED and 9 LINES BLACK in the double-up", ""},
    {"7 START", "Space, Return", "spin; take a win; stop autoplay", "autoplay"},
    {"8 BET", "B", "next bet per line; gamble a win", ""},
    {"9 MAX BET", "M", "highest bet the balance covers", ""},
}};

// The manual page makes a section of each distinct page name, in the order first met here, so the
// rows of one page must spell it alike. It also raises the first letter by arithmetic, so a name
// must begin with a small letter a to z.
constexpr std::array<PageKey, 21> pages{{
    {"every page", "S", "opens or closes the settings page"},
    {"every page", "F11", "full screen on or off"},
    {"every page", "Escape",
     "closes what is open first: a message, the settings page, a question, the store dialog, the info pages"},
    {"lobby", "Left, Right (Up, Down)", "choose a game (a row up or down)"},
    {"lobby", "Return, Space", "open the chosen game"},
    {"lobby", "C", "cards bonus"},
    {"lobby", "B", "the credit packs; then 1 to 8 buy a pack, B or Escape close them"},
    {"lobby", "A", "All In, after a question (Return: stake it, Escape: keep it)"},
    {"lobby", "Escape", "closes the first-purchase banner or the question"},
    {"cards bonus", "1, 2, 3, 4", "the free, bronze, silver or gold ticket (buys one you do not hold)"},
    {"cards bonus", "arrows, then Return or Space", "ring a card and pick it"},
    {"cards bonus", "Return, Space / D", "take the win / double it on the gamble page"},
    {"cards bonus", "Escape", "back to the lobby, or take the win on show"},
    {"gamble page", "R, B", "red, black"},
    {"gamble page", "1, 2, 3, 4", "diamonds, hearts, clubs, spades"},
    {"gamble page", "Return, Space, Escape", "collect"},
    {"settings", "Up, Down", "choose a row, from one tab into the next"},
    {"settings", "Left, Right, Return, Space", "change it: a switch off or on, a volume down or up, the choice before or after"},
    {"settings", "Tab", "the next tab: sound, play, autoplay, game"},
    {"settings", "Escape", "closes the question or the page"},
    {"store dialog", "Return / Escape", "buy / cancel"},
}};

// Cells are copied as they are, so none may hold a "|" or a line break, which would split the row.
std::string row(std::initializer_list<const char*> cells) {
    std::string line = "|";
    for (const char* cell : cells) {
        // An empty cell gets one space instead of two: the 8 BET row ends "gamble a win | |".
        line += *cell ? std::string(" ") + cell + " |" : std::string(" |");
    }
    return line + "\n";
}

}  // namespace

std::span<const PanelKey> panelKeys() { return panel; }

std::span<const PageKey> pageKeys() { return pages; }

std::string panelKeysMarkdown() {
    // The four columns here must match the four cells given to row() below.
    std::string text = "| button | key | brief press | held (over 2 s) |\n|---|---|---|---|\n";
    for (const PanelKey& key : panel) {
        text += row({key.button, key.keys, key.brief, key.held});
    }
    return text;
}

std::string pageKeysMarkdown() {
    std::string text = "| page | key | does |\n|---|---|---|\n";
    for (const PageKey& key : pages) {
        text += row({key.page, key.keys, key.does});
    }
    return text;
}

}  // namespace qs

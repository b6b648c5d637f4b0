#pragma once

namespace qs::panel {

// The control panel's input codes by what the button says on a slot page:
// code b for button b pressed briefly, held(b) for the same button held
// longer than the hold time. Other pages give the codes their own meanings.
enum Code : int {
    lobby = 0,
    info = 1,
    lines1 = 2,
    lines3 = 3,
    lines5 = 4,
    lines7 = 5,
    lines9 = 6,
    start = 7,
    bet = 8,
    maxBet = 9,
    // The colours of the double-up, on the first and last lines buttons.
    red = lines1,
    black = lines9,
};

inline constexpr int buttonCount = 10;

constexpr int held(Code button) { return button + buttonCount; }

inline constexpr int autoPlay = held(start);
inline constexpr int denomination = held(bet);  // a slot page never changes it

}  // namespace qs::panel

#pragma once

#include <string>

namespace qs {

// Pointer input in stage pixels; mouse and touch both arrive as these.
struct PointerEvent {
    enum class Kind { down, up, move };
    Kind kind = Kind::move;
    double x = 0;
    double y = 0;
};

// Keys by name: "Return", "Space", "Escape", "Left", "Right", "Up", "Down",
// letters "A".."Z" and digits "0".."9" as SDL names them.
struct KeyEvent {
    enum class Kind { down, up };
    Kind kind = Kind::down;
    std::string key;
    bool repeat = false;  // auto-repeat of a held key
};

}  // namespace qs

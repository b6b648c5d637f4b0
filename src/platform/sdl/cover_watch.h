#pragma once

#include <SDL.h>

namespace qs {

// Follows whether the window is wholly covered by other windows, which SDL
// does not report but X11 does; a covered window need not be drawn. Elsewhere
// the window never counts as covered.
class CoverWatch {
public:
    explicit CoverWatch(SDL_Window* window);
    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;

    // Notes the event if it tells of the window's visibility; true when it
    // was a window-system event, which is of no other use.
    bool handle(const SDL_Event& event);
    bool covered() const { return isCovered; }

private:
    [[maybe_unused]] unsigned long watched = 0;  // the X window, 0 when not watching (unused without X11)
    bool isCovered = false;
};

}  // namespace qs

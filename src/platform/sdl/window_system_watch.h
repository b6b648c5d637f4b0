#pragma once

#include <optional>

#include <SDL.h>

namespace qs {

// Follows what the window system says of the window that SDL does not
// report, but X11 does: whether it is wholly covered by other windows (a
// covered window need not be drawn), and whether the window manager shows
// it full screen (its own key for it, or a rule of its own). Elsewhere the
// window is never covered and its full screen is SDL's alone.
class WindowSystemWatch {
public:
    explicit WindowSystemWatch(SDL_Window* window);
    WindowSystemWatch(const WindowSystemWatch&) = delete;
    WindowSystemWatch& operator=(const WindowSystemWatch&) = delete;

    // Notes the event if it tells of the window; true when it was a
    // window-system event, which is of no other use.
    bool handle(const SDL_Event& event);
    bool covered() const { return isCovered; }
    // The full screen as the window manager last set it; nullopt until it
    // says (and always without X11).
    std::optional<bool> fullscreen() const { return isFullscreen; }

private:
    [[maybe_unused]] void* display = nullptr;   // the X display, null when not watching (unused without X11)
    [[maybe_unused]] unsigned long watched = 0;  // the X window
    [[maybe_unused]] unsigned long stateAtom = 0;
    [[maybe_unused]] unsigned long fullscreenAtom = 0;
    bool isCovered = false;
    std::optional<bool> isFullscreen;
};

}  // namespace qs

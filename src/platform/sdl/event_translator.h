#pragma once

#include <SDL.h>

#include "runtime/input_events.h"

namespace qs {

// What one SDL event means to the game.
struct WindowEvent {
    enum class Kind { none, pointer, key, resize, activate, quit, redraw };
    Kind kind = Kind::none;
    PointerEvent pointer;
    KeyEvent key;
    int width = 0;   // resize: new size in window pixels
    int height = 0;  // resize
};

// Turns SDL events into ours. Mouse and the first finger on a touch screen
// both drive the one pointer; touches SDL also reports as mouse events are
// taken from the touch side only, so nothing arrives twice.
class EventTranslator {
public:
    // windowWidth/Height: the window size in pixels, to place touches;
    // pixelsPerUnit: pixels per unit of SDL's mouse positions (1 unless the
    // window draws at a higher density).
    WindowEvent translate(const SDL_Event& event, int windowWidth, int windowHeight, double pixelsPerUnit = 1.0);

private:
    WindowEvent fromMouse(const SDL_Event& event, double pixelsPerUnit) const;
    WindowEvent fromFinger(const SDL_Event& event, int windowWidth, int windowHeight);
    static WindowEvent fromKey(const SDL_Event& event);
    WindowEvent fromWindow(const SDL_Event& event);
    WindowEvent becameActive();

    bool inactive = false;  // focus lost or minimised since the last activate
    bool fingerDown = false;
    SDL_FingerID activeFinger = 0;
};

}  // namespace qs

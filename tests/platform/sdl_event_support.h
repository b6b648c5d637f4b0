#pragma once

#include <SDL.h>

namespace qs::test {

// An SDL window event of the given kind, as the window system sends it.
inline SDL_Event windowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

}  // namespace qs::test

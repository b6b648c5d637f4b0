/*
 * Asks the X server to report the window's visibility and keeps the latest state from the events
 * passed to handle. If the window is not on X11 or its attributes cannot be read, nothing is
 * watched and the window stays uncovered.
 */
#include "platform/sdl/cover_watch.h"

#ifdef QS_HAVE_X11
#include <SDL_syswm.h>
#endif

namespace qs {

#ifdef QS_HAVE_X11

CoverWatch::CoverWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version in the query and fails without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // SDL chose the window's events; visibility is added to them.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
        return;
    }
    // XSelectInput replaces this client's whole mask, so leaving out the present one would cut off
    // SDL's own events.
    XSelectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    // SDL leaves these events off by default.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    watched = info.info.x11.window;
}

bool CoverWatch::handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT) {
        return false;
    }
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (watched && message && message->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = message->msg.x11.event;
        if (x.type == VisibilityNotify && x.xvisibility.window == watched) {
            isCovered = x.xvisibility.state == VisibilityFullyObscured;
        }
    }
    return true;
}

#else

CoverWatch::CoverWatch(SDL_Window*) {}

bool CoverWatch::handle(const SDL_Event& event) { return event.type == SDL_SYSWMEVENT; }

#endif

}  // namespace qs

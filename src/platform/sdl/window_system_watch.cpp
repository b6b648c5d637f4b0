/*
 * Asks the X server for visibility and property events on SDL's window and turns those that come
 * back into two remembered facts: covered or not, full screen or not. The constructor leaves
 * `watched` at 0 when the window is not an X11 one or cannot be queried; handle then still
 * consumes system events but notes nothing. A visibility event carries its answer itself, while a
 * property event only says that the state list changed, so the list is read again. Without X11
 * both facts keep their initial values.
 */
#include "platform/sdl/window_system_watch.h"

#ifdef QS_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#endif

namespace qs {

#ifdef QS_HAVE_X11

namespace {

// Whether the window's _NET_WM_STATE names full screen.
bool statesFullscreen(Display* display, Window window, Atom state, Atom fullscreen) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) != Success) {
        return false;
    }
    bool found = false;
    // Xlib hands out format 32 items as longs, also where a long has 64 bits, so they can be read
    // as Atoms. A window without the property gives type None and counts as not full screen.
    if (data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == fullscreen;
        }
    }
    if (data) {
        XFree(data);
    }
    return found;
}

}  // namespace

WindowSystemWatch::WindowSystemWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // SDL chose the window's events (its properties among them); visibility is added to them.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
        return;
    }
    // XSelectInput replaces this client's whole mask, so leaving out SDL's own bits would cut off
    // its input.
    XSelectInput(info.info.x11.display, info.info.x11.window,
                 attributes.your_event_mask | VisibilityChangeMask | PropertyChangeMask);
    // SDL keeps these events off by default; handle would get none without this.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    display = info.info.x11.display;
    watched = info.info.x11.window;
    stateAtom = XInternAtom(info.info.x11.display, "_NET_WM_STATE", False);
    fullscreenAtom = XInternAtom(info.info.x11.display, "_NET_WM_STATE_FULLSCREEN", False);
}

bool WindowSystemWatch::handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT) {
        return false;
    }
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (watched && message && message->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = message->msg.x11.event;
        if (x.type == VisibilityNotify && x.xvisibility.window == watched) {
            isCovered = x.xvisibility.state == VisibilityFullyObscured;
        } else if (x.type == PropertyNotify && x.xproperty.window == watched && x.xproperty.atom == stateAtom) {
            isFullscreen = statesFullscreen(static_cast<Display*>(display), watched, stateAtom, fullscreenAtom);
        }
    }
    return true;
}

#else

WindowSystemWatch::WindowSystemWatch(SDL_Window*) {}

bool WindowSystemWatch::handle(const SDL_Event& event) { return event.type == SDL_SYSWMEVENT; }

#endif

}  // namespace qs

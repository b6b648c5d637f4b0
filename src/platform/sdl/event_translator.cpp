/*
 * Turns a stream of SDL events into the game's own, one result for each, of kind none where the
 * event means nothing to it. translate() picks a helper by event type, and mouse and touch
 * positions both come out in window pixels. The translator remembers which finger steers the
 * pointer and whether the window went inactive, so one instance has to see the events in the order
 * they came.
 */
#include "platform/sdl/event_translator.h"

namespace qs {

namespace {
WindowEvent pointerEvent(PointerEvent::Kind kind, double x, double y) {
    WindowEvent out;
    out.kind = WindowEvent::Kind::pointer;
    out.pointer = {kind, x, y};
    return out;
}

WindowEvent simple(WindowEvent::Kind kind) {
    WindowEvent out;
    out.kind = kind;
    return out;
}

// Our key for SDL's: the one place that knows SDL's key codes.
Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN: return Key::enter;
    case SDLK_SPACE: return Key::space;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_TAB: return Key::tab;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_F11: return Key::f11;
    default:
        if (code >= SDLK_0 && code <= SDLK_9) {
            // SDL's digit codes are consecutive: SDLK_7 - SDLK_0 is 7.
            return digitKey(code - SDLK_0);
        }
        if (code >= SDLK_a && code <= SDLK_z) {
            // SDL's letter codes are the lower-case ones: SDLK_c lies 2 past SDLK_a, which gives
            // 'C'.
            return letterKey(static_cast<char>('A' + (code - SDLK_a)));
        }
        return Key::other;
    }
}
}  // namespace

WindowEvent EventTranslator::translate(const SDL_Event& event, int windowWidth, int windowHeight,
                                       double pixelsPerUnit) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return fromMouse(event, pixelsPerUnit);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return fromFinger(event, windowWidth, windowHeight);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return fromKey(event);
    case SDL_WINDOWEVENT:
        return fromWindow(event);
    case SDL_APP_WILLENTERBACKGROUND:
        // Only noted here; the game hears of it on the return, through becameActive().
        inactive = true;
        return {};
    case SDL_APP_DIDENTERFOREGROUND:
        return becameActive();
    case SDL_QUIT:
        return simple(WindowEvent::Kind::quit);
    default:
        return {};
    }
}

WindowEvent EventTranslator::fromMouse(const SDL_Event& event, double pixelsPerUnit) const {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return {};
        }
        // At 2 pixels per unit, a mouse at x 100 gives 200.
        return pointerEvent(PointerEvent::Kind::move, event.motion.x * pixelsPerUnit,
                            event.motion.y * pixelsPerUnit);
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return {};
    }
    const auto kind =
        event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::down : PointerEvent::Kind::up;
    return pointerEvent(kind, event.button.x * pixelsPerUnit, event.button.y * pixelsPerUnit);
}

WindowEvent EventTranslator::fromFinger(const SDL_Event& event, int windowWidth, int windowHeight) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (event.type == SDL_FINGERDOWN) {
        // While one finger steers the pointer, others that land are ignored.
        if (fingerDown) {
            return {};
        }
        fingerDown = true;
        activeFinger = finger.fingerId;
    } else if (!fingerDown || finger.fingerId != activeFinger) {
        return {};
    }
    PointerEvent::Kind kind = PointerEvent::Kind::move;
    if (event.type == SDL_FINGERDOWN) {
        kind = PointerEvent::Kind::down;
    } else if (event.type == SDL_FINGERUP) {
        kind = PointerEvent::Kind::up;
        // The next finger to land takes over; one already resting on the screen stays ignored
        // until it is lifted and put down again.
        fingerDown = false;
    }
    // SDL gives touches as fractions of the window: 0.5 across a 1280 pixel width is 640.
    return pointerEvent(kind, finger.x * windowWidth, finger.y * windowHeight);
}

WindowEvent EventTranslator::fromKey(const SDL_Event& event) {
    WindowEvent out;
    out.kind = WindowEvent::Kind::key;
    // A key without an SDL code yields none, whereas a known one that keyOf() has no match for is
    // passed on as Key::other.
    if (event.key.keysym.sym == SDLK_UNKNOWN) {
        return {};
    }
    out.key.kind = event.type == SDL_KEYDOWN ? KeyEvent::Kind::down : KeyEvent::Kind::up;
    out.key.key = keyOf(event.key.keysym.sym);
    out.key.repeat = event.key.repeat != 0;
    return out;
}

WindowEvent EventTranslator::fromWindow(const SDL_Event& event) {
    switch (event.window.event) {
    // SDL may follow this with SDL_WINDOWEVENT_RESIZED for the same change; that one falls to the
    // default, so a change is reported once.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        WindowEvent out = simple(WindowEvent::Kind::resize);
        out.width = event.window.data1;
        out.height = event.window.data2;
        return out;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        inactive = true;
        return {};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return becameActive();
    case SDL_WINDOWEVENT_EXPOSED:
        return simple(WindowEvent::Kind::redraw);
    default:
        return {};
    }
}

WindowEvent EventTranslator::becameActive() {
    // When restoring also brings focus, the first event clears the flag and reports activate, and
    // the second finds it clear and reports nothing.
    if (!inactive) {
        return {};
    }
    inactive = false;
    return simple(WindowEvent::Kind::activate);
}

}  // namespace qs

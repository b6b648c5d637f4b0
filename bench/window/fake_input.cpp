/*
 * Plays mouse and keyboard events into an X display over a connection of its own, opened by the
 * constructor and closed by the destructor. Each event is flushed to the server at once, and
 * clicks and taps put a pause after every step so that the program under test sees separate
 * events.
 */
#include "window/fake_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace qs::bench {

namespace {
void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }
}  // namespace

FakeInput::FakeInput(const std::string& displayName) : display(XOpenDisplay(displayName.c_str())) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display) {
        throw std::runtime_error("cannot open the X display " + displayName);
    }
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed by
        // hand.
        XCloseDisplay(display);
        throw std::runtime_error("the X display " + displayName + " has no XTest extension");
    }
}

FakeInput::~FakeInput() { XCloseDisplay(display); }

void FakeInput::click(int x, int y) {
    // The pointer moves first because button events carry no position; -1 means the screen it is
    // already on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
    pause();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    pause();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    pause();
}

void FakeInput::key(const std::string& name, bool down) {
    // Zero covers both an unknown name and a key the current keyboard map lacks.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
    if (code == 0) {
        throw std::runtime_error("no key named " + name);
    }
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
}

void FakeInput::keyDown(const std::string& name) { key(name, true); }

void FakeInput::keyUp(const std::string& name) { key(name, false); }

void FakeInput::tap(const std::string& name) {
    keyDown(name);
    pause();
    keyUp(name);
    pause();
}

}  // namespace qs::bench

#pragma once

#include <functional>

#include "runtime/event_loop.h"

namespace qs {

// The page's full screen. The browser grants it only to a page the player
// just touched or clicked, so it is asked for at once, in the turn that
// handles that touch (SDL's own request waits for the next input event,
// which is the next click anywhere), for the whole page, whose canvas then
// follows the window's size. The browser leaves it by itself too (Escape,
// its own controls, a refusal): every change is told, on the event loop.
class BrowserFullscreen {
public:
    explicit BrowserFullscreen(EventLoop& loop);  // the loop must outlive this
    ~BrowserFullscreen();
    BrowserFullscreen(const BrowserFullscreen&) = delete;
    BrowserFullscreen& operator=(const BrowserFullscreen&) = delete;

    // Runs on the loop each time the page enters or leaves full screen, or a
    // request is refused (with the state it stays in).
    std::function<void(bool fullscreen)> changed;

    void request(bool fullscreen);

    // Called by the page's script.
    static void changedTo(bool fullscreen);

private:
    EventLoop& loop;
};

}  // namespace qs

#pragma once

#include <functional>

#include "platform/sdl/sdl_window.h"
#include "runtime/draw_list.h"
#include "runtime/event_loop.h"

namespace qs {

// Drives the event loop from the page's animation frames: at each one the
// input that arrived is handed over and whatever is due runs; a turn that ran
// anything builds the picture, and the window paints only what changed.
// Nothing blocks: the browser owns the thread and calls back once per screen
// refresh (not at all while the tab is hidden; the loop's clock then skips
// the backlog).
class AnimationFrameLoop {
public:
    AnimationFrameLoop(EventLoop& loop, SdlWindow& window);  // the loop's clock must be real
    ~AnimationFrameLoop();
    AnimationFrameLoop(const AnimationFrameLoop&) = delete;
    AnimationFrameLoop& operator=(const AnimationFrameLoop&) = delete;

    // Fills the list to show; runs on the event thread after every turn that
    // ran anything, while the window can be seen.
    std::function<void(DrawList&)> buildFrame;
    // Optional: runs after each picture that showed a change.
    std::function<void()> presented;

    // Returns at once; from now on the page's frames run the loop until it quits.
    void start();

private:
    static void onAnimationFrame(void* self);
    void turn();

    EventLoop& loop;
    SdlWindow& window;
    DrawList list;
    bool running = false;
    bool firstTurn = true;  // shows the first picture whatever ran
};

}  // namespace qs

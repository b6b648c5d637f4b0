#pragma once

#include <functional>

#include <SDL.h>

#include "platform/sdl/sdl_window.h"
#include "runtime/draw_list.h"
#include "runtime/event_loop.h"

namespace qs {

// Drives the event loop from the browser, as the desktop's loop sleeps in
// the event wait: an animation frame is asked for only while something moves
// (a display frame is wanted), when input arrives or a task is posted; a
// timer further off is waited for with a timeout, whose turn paints at once
// if it changed anything. A still page asks for nothing at all. At each turn
// the input that arrived is handed over and whatever is due runs; a turn that
// ran anything builds the picture, and the window paints only what changed.
// Nothing blocks: the browser owns the thread. While the tab is hidden the
// browser gives no animation frames, and a due timer waits for the next one,
// so a hidden page stands still (the loop's clock then skips the backlog).
// A tab that no longer holds the account (another tab took it) runs no
// further turn.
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

    // Returns at once; from now on the browser runs the loop until it quits.
    void start();

private:
    static int onAnimationFrame(double time, void* self);
    static void onTimeout(void* self);
    static int onEvent(void* self, SDL_Event* event);
    void askForFrame();
    void turn();
    void waitForWhatIsNext();
    void stop();

    EventLoop& loop;
    SdlWindow& window;
    DrawList list;
    bool running = false;
    bool firstTurn = true;  // shows the first picture whatever ran
    bool turning = false;   // while a turn polls SDL's events
    long frameRequest = 0;  // the animation frame asked for, 0 when none
    long timeout = 0;       // the timeout set, 0 when none
};

}  // namespace qs

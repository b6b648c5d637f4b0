#pragma once

#include <atomic>
#include <functional>

#include <SDL.h>

#include "platform/sdl/sdl_window.h"
#include "runtime/draw_list.h"
#include "runtime/event_loop.h"

namespace qs {

// Drives the event loop in real time for a window: sleeps in SDL until the
// next timer or wanted display frame is due, an input event arrives or a
// worker thread posts a task, then runs what is due and shows what changed.
// Nothing scheduled and nothing moving, it sleeps until input. Runs until
// the loop is told to quit.
class RealTimeLoop {
public:
    static constexpr int busyPollMs = 5;  // longest sleep while a poller has work

    RealTimeLoop(EventLoop& loop, SdlWindow& window);  // the loop's clock must be real
    ~RealTimeLoop();
    RealTimeLoop(const RealTimeLoop&) = delete;
    RealTimeLoop& operator=(const RealTimeLoop&) = delete;

    // Fills the list to show; runs on the event thread after every turn that
    // ran anything, while the window can be seen.
    std::function<void(DrawList&)> buildFrame;
    // Optional: runs after each picture that showed a change.
    std::function<void()> presented;

    void run();

private:
    void waitAndDispatch();
    int waitTimeoutMs() const;

    EventLoop& loop;
    SdlWindow& window;
    Uint32 wakeEventType;
    std::atomic<bool> wakePending{false};
    DrawList list;
};

}  // namespace qs

#pragma once

#include <atomic>
#include <functional>

#include <SDL.h>

#include "platform/sdl/sdl_window.h"
#include "runtime/draw_list.h"
#include "runtime/event_loop.h"

namespace qs {

// Drives the event loop in real time for a window: sleeps in SDL until the
// next timer or frame is due, an input event arrives or a worker thread posts
// a task, then runs what is due and shows a new picture when anything may
// have changed. Runs until the loop is told to quit.
class RealTimeLoop {
public:
    static constexpr int busyPollMs = 5;    // longest sleep while a poller has work
    static constexpr int idleWaitMs = 1000;  // longest sleep with nothing scheduled

    RealTimeLoop(EventLoop& loop, SdlWindow& window);  // the loop's clock must be real
    ~RealTimeLoop();
    RealTimeLoop(const RealTimeLoop&) = delete;
    RealTimeLoop& operator=(const RealTimeLoop&) = delete;

    // Fills the list to show; runs on the event thread before each shown picture.
    std::function<void(DrawList&)> buildFrame;
    // Optional: true when something changed what is shown outside display frames.
    std::function<bool()> hasChanges;
    // Optional: runs after each picture is shown.
    std::function<void()> presented;

    void run();

private:
    bool waitAndDispatch();
    int waitTimeoutMs() const;

    EventLoop& loop;
    SdlWindow& window;
    Uint32 wakeEventType;
    std::atomic<bool> wakePending{false};
    DrawList list;
};

}  // namespace qs

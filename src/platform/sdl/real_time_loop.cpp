#include "platform/sdl/real_time_loop.h"

#include <algorithm>

namespace qs {

RealTimeLoop::RealTimeLoop(EventLoop& eventLoop, SdlWindow& shownWindow)
    : loop(eventLoop), window(shownWindow), wakeEventType(SDL_RegisterEvents(1)) {
    // Called on worker threads: SDL_PushEvent is thread-safe, and one pending
    // wake-up is enough however many tasks arrive before the loop wakes.
    loop.setWakeHandler([this] {
        if (!wakePending.exchange(true)) {
            SDL_Event wake{};
            wake.type = wakeEventType;
            SDL_PushEvent(&wake);
        }
    });
}

RealTimeLoop::~RealTimeLoop() { loop.setWakeHandler(nullptr); }

// Every turn builds the list and the window paints only where it differs
// from what is shown: a turn that changed nothing visible (a timer that
// only counts, the pointer moving over nothing) paints and presents nothing.
void RealTimeLoop::run() {
    while (!loop.isQuitting()) {
        loop.runDue();
        if (buildFrame && !loop.isQuitting() && window.isSeen()) {
            buildFrame(list);
            if (window.present(list) && presented) {
                presented();
            }
        }
        if (!loop.isQuitting()) {  // told to quit by what just ran: no waiting for input first
            waitAndDispatch();
        }
    }
}

// Sleeps until an SDL event or the next due time, then hands over every
// queued event. What fell due while asleep runs first, so input meets the
// game as it stands at that moment.
void RealTimeLoop::waitAndDispatch() {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, waitTimeoutMs())) {
        return;
    }
    loop.runDue();
    do {
        if (event.type == wakeEventType) {
            wakePending = false;
        } else {
            window.dispatch(event);
        }
    } while (!loop.isQuitting() && SDL_PollEvent(&event));
}

int RealTimeLoop::waitTimeoutMs() const {
    // Only painting happened since the loop ran: it knows what is wanted.
    std::int64_t wait = loop.msUntilNextDueAsLeft();  // -1: nothing scheduled, wait for input
    if (loop.pollersBusy()) {
        wait = wait < 0 ? busyPollMs : std::min<std::int64_t>(wait, busyPollMs);
    }
    return static_cast<int>(std::min<std::int64_t>(wait, 1 << 30));
}

}  // namespace qs

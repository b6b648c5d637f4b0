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

void RealTimeLoop::run() {
    bool redraw = true;
    while (!loop.isQuitting()) {
        const std::int64_t framesBefore = loop.framesRun();
        loop.runDue();
        redraw = redraw || loop.framesRun() != framesBefore || (hasChanges && hasChanges());
        if (redraw && buildFrame && !loop.isQuitting()) {
            buildFrame(list);
            window.present(list);
            if (presented) {
                presented();
            }
        }
        redraw = waitAndDispatch();
    }
}

// Sleeps until an SDL event or the timeout, then hands over every queued
// event; true when any of them may have changed what is shown.
bool RealTimeLoop::waitAndDispatch() {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, waitTimeoutMs())) {
        return false;
    }
    bool changed = false;
    do {
        if (event.type == wakeEventType) {
            wakePending = false;
        } else {
            changed = window.dispatch(event) || changed;
        }
    } while (!loop.isQuitting() && SDL_PollEvent(&event));
    return changed;
}

int RealTimeLoop::waitTimeoutMs() const {
    const std::int64_t due = loop.msUntilNextDue();
    std::int64_t wait = due < 0 ? idleWaitMs : std::min<std::int64_t>(due, idleWaitMs);
    if (loop.pollersBusy()) {
        wait = std::min<std::int64_t>(wait, busyPollMs);
    }
    return static_cast<int>(wait);
}

}  // namespace qs

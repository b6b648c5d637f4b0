#include "runtime/event_loop.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace qs {

namespace {
// A real loop that fell this far behind skips the backlog instead of firing a
// burst of catch-up ticks; a manual clock never falls behind.
constexpr std::int64_t maxLagMs = 250;
}  // namespace

EventLoop::EventLoop(Clock& clock)
    : timeSource(clock), manualClock(dynamic_cast<ManualClock*>(&clock)), frameOrigin(clock.nowMs()) {}

TimerId EventLoop::setTimeout(std::int64_t delayMs, std::function<void()> handler) {
    return addTimer(delayMs, 0, std::move(handler));
}

TimerId EventLoop::setInterval(std::int64_t periodMs, std::function<void()> handler) {
    return addTimer(periodMs, periodMs < 1 ? 1 : periodMs, std::move(handler));
}

TimerId EventLoop::addTimer(std::int64_t delayMs, std::int64_t periodMs,
                            std::function<void()> handler) {
    const TimerId id = nextId++;
    Timer& timer = timers[id];
    timer.period = periodMs;
    timer.handler = std::move(handler);
    schedule(id, timer, now() + (delayMs < 0 ? 0 : delayMs));
    return id;
}

void EventLoop::schedule(TimerId id, Timer& timer, std::int64_t due) {
    timer.due = due;
    timer.sequence = nextSequence++;
    queue.push({due, timer.sequence, id});
}

void EventLoop::cancel(TimerId id) { timers.erase(id); }

bool EventLoop::isActive(TimerId id) const { return timers.count(id) != 0; }

void EventLoop::setFrameHandler(std::function<void()> handler, std::function<bool()> wanted) {
    frameHandler = std::move(handler);
    frameWanted = std::move(wanted);
    forgetWanted();
    frameOrigin = now();
    frameCount = 0;
}

void EventLoop::setFrameRate(int rate) {
    framesPerSecond = rate < 1 ? 1 : rate;
    frameOrigin = now();
    frameCount = 0;
}

void EventLoop::post(std::function<void()> task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(postedMutex);
        posted.push_back(std::move(task));
        wake = wakeHandler;
    }
    postedSignal.notify_all();
    if (wake) {
        wake();
    }
}

void EventLoop::setWakeHandler(std::function<void()> handler) {
    std::lock_guard lock(postedMutex);
    wakeHandler = std::move(handler);
}

EventLoop::PollerId EventLoop::addPoller(std::function<bool()> poll) {
    const PollerId id = nextPollerId++;
    pollers.emplace(id, std::move(poll));
    busyPollers = true;
    return id;
}

// With the last poller gone nothing is busy, even where it is removed outside
// a poll (a posted answer), which no later turn would note.
void EventLoop::removePoller(PollerId id) {
    pollers.erase(id);
    if (pollers.empty()) {
        busyPollers = false;
    }
}

void EventLoop::runPollers() {
    bool busy = false;
    // A poller may remove pollers (its own request finishing): walk a copy of the ids.
    std::vector<PollerId> ids;
    for (const auto& entry : pollers) {
        ids.push_back(entry.first);
    }
    for (PollerId id : ids) {
        auto found = pollers.find(id);
        if (found != pollers.end()) {
            std::function<bool()> poll = found->second;
            busy = poll() || busy;
        }
    }
    busyPollers = busy;
    forgetWanted();
}

bool EventLoop::drainPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postedMutex);
        tasks.swap(posted);
    }
    for (auto& task : tasks) {
        task();
    }
    if (!tasks.empty()) {
        forgetWanted();
    }
    return !tasks.empty();
}

bool EventLoop::waitForPosted(std::int64_t realTimeoutMs) {
    {
        std::unique_lock lock(postedMutex);
        postedSignal.wait_for(lock, std::chrono::milliseconds(realTimeoutMs),
                              [this] { return !posted.empty(); });
    }
    return drainPosted();
}

const EventLoop::QueueEntry* EventLoop::nextLiveTimer() const {
    while (!queue.empty()) {
        const QueueEntry& top = queue.top();
        auto found = timers.find(top.id);
        if (found != timers.end() && found->second.sequence == top.sequence) {
            return &top;
        }
        queue.pop();  // cancelled or rescheduled since it was queued
    }
    return nullptr;
}

std::int64_t EventLoop::nextFrameDue() const {
    if (!frameHandler) {
        return -1;
    }
    return frameOrigin + (frameCount + 1) * 1000 / framesPerSecond;
}

bool EventLoop::framesWanted() const {
    if (!frameHandler) {
        return false;
    }
    if (!frameWanted) {
        return true;
    }
    if (!wantedAsLeft) {
        wantedAsLeft = frameWanted();
    }
    return *wantedAsLeft;
}

// Counts, without running, the frames due before `limit` while nobody wants
// them: what running them would have done, since an unwanted frame changes
// nothing.
void EventLoop::passUnwantedFramesBefore(std::int64_t limit) {
    if (!frameHandler || nextFrameDue() >= limit || framesWanted()) {
        return;
    }
    // Frame k is due at frameOrigin + k * 1000 / rate (whole ms); the last one
    // before limit is the largest k with k * 1000 < (limit - frameOrigin) * rate.
    const std::int64_t last = ((limit - frameOrigin) * framesPerSecond - 1) / 1000;
    frameCount = std::max(frameCount, last);
}

std::int64_t EventLoop::nextDue() const {
    const QueueEntry* timer = nextLiveTimer();
    const std::int64_t frame = framesWanted() ? nextFrameDue() : -1;
    if (!timer) {
        return frame;
    }
    return frame >= 0 && frame < timer->due ? frame : timer->due;
}

std::int64_t EventLoop::msUntilNextDue() const {
    forgetWanted();  // the caller may have changed what wants frames
    return msUntilNextDueAsLeft();
}

std::int64_t EventLoop::msUntilNextDueAsLeft() const {
    const std::int64_t due = nextDue();
    if (due < 0) {
        return -1;
    }
    const std::int64_t wait = due - now();
    return wait < 0 ? 0 : wait;
}

// Runs the earliest timer or frame due at or before limit; timers win ties
// with frames, and timers due at the same time run in the order they were set.
bool EventLoop::runNextDueBy(std::int64_t limit) {
    const QueueEntry* timer = nextLiveTimer();
    // A timer wins a tie with a frame, and may want the frame of its own time.
    passUnwantedFramesBefore(timer && timer->due <= limit ? timer->due : limit + 1);
    const std::int64_t frame = nextFrameDue();
    const bool timerDue = timer && timer->due <= limit;
    const bool frameDue = frame >= 0 && frame <= limit;
    if (timerDue && (!frameDue || timer->due <= frame)) {
        const TimerId id = timer->id;
        const std::int64_t due = timer->due;
        queue.pop();
        if (manualClock) {
            manualClock->set(due);
        }
        runTimer(id);
        return true;
    }
    if (frameDue) {
        if (manualClock) {
            manualClock->set(frame);
        }
        runFrame();
        return true;
    }
    return false;
}

void EventLoop::runTimer(TimerId id) {
    auto found = timers.find(id);
    if (found == timers.end()) {
        return;
    }
    Timer& timer = found->second;
    // The handler may cancel this timer, which destroys the stored function:
    // call a copy.
    std::function<void()> handler = timer.handler;
    if (timer.period == 0) {
        timers.erase(found);
    } else {
        std::int64_t next = timer.due + timer.period;
        if (next < now() - maxLagMs) {
            next = now() + timer.period;
        }
        schedule(id, timer, next);
    }
    handler();
    forgetWanted();
}

void EventLoop::runFrame() {
    ++frameCount;
    ++framesHandled;
    if (nextFrameDue() < now() - maxLagMs) {
        frameOrigin = now();
        frameCount = 0;
    }
    std::function<void()> handler = frameHandler;
    handler();
    forgetWanted();
}

void EventLoop::runDue() {
    forgetWanted();  // input handled since the last turn may have started something
    // Posted tasks and input come at this moment: the idle frames before it are over.
    const QueueEntry* timer = nextLiveTimer();
    passUnwantedFramesBefore(timer ? std::min(timer->due, now() + 1) : now() + 1);
    drainPosted();
    if (!pollers.empty()) {
        runPollers();
    }
    const std::int64_t limit = now();
    while (!quitting && runNextDueBy(limit)) {
        drainPosted();
    }
}

void EventLoop::advance(std::int64_t ms) {
    if (!manualClock) {
        throw std::logic_error("EventLoop::advance needs a manual clock");
    }
    forgetWanted();  // the caller may have changed what wants frames
    const std::int64_t limit = manualClock->nowMs() + ms;
    drainPosted();
    if (!pollers.empty()) {
        runPollers();
    }
    while (!quitting && runNextDueBy(limit)) {
        drainPosted();
    }
    manualClock->set(limit);
}

}  // namespace qs

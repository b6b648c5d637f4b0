#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <queue>
#include <vector>

#include "runtime/clock.h"

namespace qs {

using TimerId = std::uint64_t;  // 0 is never a timer

// The one event thread: timers, display frames and tasks posted from worker
// threads are served one at a time, in time order. With a ManualClock,
// advance(ms) runs everything that falls due, so timed sequences replay exactly.
class EventLoop {
public:
    static constexpr int defaultFrameRate = 30;

    explicit EventLoop(Clock& clock);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Clock& clock() { return timeSource; }
    std::int64_t now() const { return timeSource.nowMs(); }

    // Timers, event thread only. A handler may add or cancel any timer,
    // itself included.
    TimerId setTimeout(std::int64_t delayMs, std::function<void()> handler);
    TimerId setInterval(std::int64_t periodMs, std::function<void()> handler);
    void cancel(TimerId id);  // unknown, fired or cancelled ids are ignored
    bool isActive(TimerId id) const;
    std::size_t activeTimerCount() const { return timers.size(); }

    // Display frames: the handler runs once per frame, frameRate times a
    // second, while `wanted` answers true (no `wanted`: always). A frame not
    // wanted is passed over without a call and without waking anyone, on the
    // same time grid, so a timeline that starts moving steps exactly when it
    // would have; `wanted` must only change by what the loop runs.
    void setFrameHandler(std::function<void()> handler, std::function<bool()> wanted = {});
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return framesPerSecond; }
    std::int64_t framesRun() const { return framesHandled; }  // handler calls so far

    // Thread-safe: queue a task for the event thread.
    void post(std::function<void()> task);
    // Called (from the posting thread) after each post, so a sleeping backend can wake.
    void setWakeHandler(std::function<void()> handler);

    // Polled on every turn while it answers true (busy), e.g. an HTTP multi handle.
    using PollerId = std::uint64_t;
    PollerId addPoller(std::function<bool()> poll);
    void removePoller(PollerId id);
    bool pollersBusy() const { return busyPollers; }

    // Real-time driving: run posted tasks, pollers, and every timer and frame due now.
    void runDue();
    // Milliseconds until the next timer or wanted frame is due (0 if
    // overdue), -1 if none.
    std::int64_t msUntilNextDue() const;
    // The same, for a caller that changed nothing since the loop last ran
    // (a window loop that only painted): whether frames are wanted is not
    // asked again when the loop already knows it, which saves a walk of the
    // display tree on every frame.
    std::int64_t msUntilNextDueAsLeft() const;
    // Whether display frames are wanted now (something moves), asked as
    // msUntilNextDueAsLeft asks it.
    bool framesWantedAsLeft() const { return framesWanted(); }

    // Manual clock only: run everything due in (now, now + ms], moving the
    // clock to each due time in turn; posted tasks run before each step.
    void advance(std::int64_t ms);

    // Run the tasks posted so far; true if any ran.
    bool drainPosted();
    // Block up to realTimeoutMs of wall time for a posted task, then run them.
    bool waitForPosted(std::int64_t realTimeoutMs);

    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

private:
    struct Timer {
        std::int64_t due;
        std::int64_t period;  // 0 for one-shot
        std::uint64_t sequence;
        std::function<void()> handler;
    };
    struct QueueEntry {
        std::int64_t due;
        std::uint64_t sequence;
        TimerId id;
        bool operator>(const QueueEntry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };

    TimerId addTimer(std::int64_t delayMs, std::int64_t periodMs, std::function<void()> handler);
    void schedule(TimerId id, Timer& timer, std::int64_t due);
    const QueueEntry* nextLiveTimer() const;
    std::int64_t nextFrameDue() const;
    bool framesWanted() const;
    void passUnwantedFramesBefore(std::int64_t limit);
    std::int64_t nextDue() const;
    bool runNextDueBy(std::int64_t limit);
    void runTimer(TimerId id);
    void runFrame();
    void runPollers();
    void forgetWanted() const { wantedAsLeft.reset(); }

    Clock& timeSource;
    ManualClock* const manualClock;  // timeSource, when it is one
    std::map<TimerId, Timer> timers;
    mutable std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue;
    TimerId nextId = 1;
    std::uint64_t nextSequence = 1;

    std::function<void()> frameHandler;
    std::function<bool()> frameWanted;
    mutable std::optional<bool> wantedAsLeft;  // frameWanted's answer until the loop runs anything
    int framesPerSecond = defaultFrameRate;
    std::int64_t frameOrigin = 0;
    std::int64_t frameCount = 0;  // frames of the grid since frameOrigin, run or passed over
    std::int64_t framesHandled = 0;

    std::mutex postedMutex;
    std::condition_variable postedSignal;
    std::vector<std::function<void()>> posted;
    std::function<void()> wakeHandler;

    std::map<PollerId, std::function<bool()>> pollers;
    PollerId nextPollerId = 1;
    bool busyPollers = false;

    bool quitting = false;
};

}  // namespace qs

/*
 * Drives the event loop through timers, frames, posted tasks and pollers, mostly on a manual
 * clock, so that every expected time is exact. Tests set up work, advance the clock and compare a
 * log of what ran and when. The random schedules compare two ways of handling unwanted frames, and
 * one test posts from a real second thread.
 */
#include "runtime/event_loop.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace qs {
namespace {

// The loop is built on the clock, so the clock is declared first and outlives it.
struct LoopFixture : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    std::vector<std::string> log;
    auto record(std::string entry) {
        // The entry is copied into the handler, but the clock is read when the handler runs, so
        // the stamp is the time of the call, not of the setting.
        return [this, entry] { log.push_back(entry + "@" + std::to_string(clock.nowMs())); };
    }
};

TEST_F(LoopFixture, TimersRunInTimeOrderThenInTheOrderTheyWereSet) {
    loop.setTimeout(100, record("b"));
    loop.setTimeout(50, record("a"));
    loop.setTimeout(100, record("c"));
    loop.setInterval(40, record("i"));
    // Work due exactly at the end of the advance still runs: b and c at 100, in the order set. The
    // interval's next turn, at 120, stays pending.
    loop.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"i@40", "a@50", "i@80", "b@100", "c@100"}));
    EXPECT_EQ(clock.nowMs(), 100);
}

TEST_F(LoopFixture, CancelledAndFiredTimersNeverRunAgain) {
    const TimerId once = loop.setTimeout(10, record("once"));
    const TimerId repeating = loop.setInterval(10, record("r"));
    loop.advance(25);
    loop.cancel(repeating);
    loop.cancel(once);  // already fired: harmless
    // An id that no call here returned must be ignored too, leaving the other timers alone.
    loop.cancel(12345);
    loop.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"once@10", "r@10", "r@20"}));
    EXPECT_FALSE(loop.isActive(once));
    EXPECT_EQ(loop.activeTimerCount(), 0u);
}

TEST_F(LoopFixture, AHandlerCanCancelItselfAndStartAReplacement) {
    // Declared ahead of the call because the handler captures it by reference and reads the id
    // only when it fires, after the assignment.
    TimerId first = 0;
    first = loop.setInterval(40, [&] {
        log.push_back("first@" + std::to_string(clock.nowMs()));
        loop.cancel(first);
        loop.setInterval(40, record("second"));
    });
    loop.advance(120);
    EXPECT_EQ(log, (std::vector<std::string>{"first@40", "second@80", "second@120"}));
}

TEST_F(LoopFixture, FramesRunThirtyTimesASecondInterleavedWithTimers) {
    int frames = 0;
    loop.setFrameHandler([&] { ++frames; });
    loop.setTimeout(1000, record("t"));
    // Frame n falls at n * 1000 / 30 ms: the 29th at 966, the 30th at exactly 1000, so the last
    // millisecond brings one more.
    loop.advance(999);
    EXPECT_EQ(frames, 29);
    loop.advance(1);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"t@1000"}));
}

TEST_F(LoopFixture, SameScheduleReplaysIdentically) {
    auto run = [](std::vector<std::string>& out) {
        ManualClock c;
        EventLoop l(c);
        l.setFrameHandler([&] { out.push_back("f" + std::to_string(c.nowMs())); });
        l.setInterval(40, [&] {
            out.push_back("i" + std::to_string(c.nowMs()));
            if (c.nowMs() == 120) {
                l.setTimeout(7, [&] { out.push_back("t" + std::to_string(c.nowMs())); });
            }
        });
        // The uneven steps (1, 14, 27, 40, 3, ...) add up to 195 ms, which takes the run past 120,
        // where the interval sets a timeout from inside its handler, and past 127, where that
        // timeout fires.
        for (int step = 0; step < 10; ++step) {
            l.advance(step * 13 % 50 + 1);
        }
    };
    std::vector<std::string> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.empty());
}

// What a frame does, the same for a loop that runs every frame and for one
// that passes over the frames nobody wants: while wanted it records its time
// and may stop being wanted (a timeline reaching its last frame).
std::vector<std::int64_t> framesOfRandomSchedule(unsigned seed, bool passOverUnwanted) {
    // Two generators with one seed: the draws a frame makes come from their own sequence, so they
    // cannot shift the timers and steps, and both kinds of loop get the same schedule.
    std::mt19937 schedule(seed);
    std::mt19937 frameChoices(seed);
    ManualClock clock;
    EventLoop loop(clock);
    bool wanted = false;
    std::vector<std::int64_t> ran;
    auto frame = [&] {
        if (wanted) {
            ran.push_back(clock.nowMs());
            wanted = frameChoices() % 5 != 0;
        }
    };
    if (passOverUnwanted) {
        loop.setFrameHandler(frame, [&] { return wanted; });
    } else {
        loop.setFrameHandler(frame);
    }
    // Even turns pick a time k * 100 / 3, such as 33, 66 or 100, and odd turns any millisecond
    // below 4000.
    for (int i = 0; i < 30; ++i) {
        // Half of the switches fall on the frame grid, where the timer runs first.
        const std::int64_t at = i % 2 ? schedule() % 4000 : (schedule() % 120) * 100 / 3;
        loop.setTimeout(at, [&] { wanted = !wanted; });
    }
    // Running to at least 4200 passes the latest possible switch, at 3999.
    for (std::int64_t elapsed = 0; elapsed < 4200;) {
        const std::int64_t step = schedule() % 90 + 1;
        if (schedule() % 4 == 0) {
            loop.post([&] { wanted = true; });  // an answer from a worker, or input
        }
        loop.advance(step);
        elapsed += step;
    }
    return ran;
}

TEST(EventLoopFrames, FramesNobodyWantsArePassedOverWithoutChangingWhenTheOthersRun) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const auto everyFrame = framesOfRandomSchedule(seed, false);
        // Two empty runs would compare equal and prove nothing.
        ASSERT_FALSE(everyFrame.empty());
        EXPECT_EQ(framesOfRandomSchedule(seed, true), everyFrame) << "seed " << seed;
    }
}

TEST_F(LoopFixture, OnlyWantedFramesRunAndWakeTheLoop) {
    bool wanted = false;
    loop.setFrameHandler(record("f"), [&] { return wanted; });
    EXPECT_EQ(loop.msUntilNextDue(), -1);  // nothing to wake for
    loop.advance(1000);
    EXPECT_EQ(loop.framesRun(), 0);
    wanted = true;
    EXPECT_EQ(loop.msUntilNextDue(), 33);  // the grid's next frame, at 1033
    // Ends at 1067, just past the frame at 1066. The frames passed over in the first second are
    // not made up for.
    loop.advance(67);
    EXPECT_EQ(log, (std::vector<std::string>{"f@1033", "f@1066"}));
}

TEST_F(LoopFixture, TasksPostedFromAnotherThreadRunOnTheLoop) {
    const auto loopThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { loop.post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means the task is already queued when the loop waits, so the test does not
    // depend on thread timing.
    worker.join();
    EXPECT_TRUE(loop.waitForPosted(1000));
    EXPECT_EQ(ranOn, loopThread);
}

// A poller removed by a posted task (a worker's answer), not from its own
// poll, leaves the loop idle at once.
TEST_F(LoopFixture, TheLoopIsIdleOnceTheLastPollerIsRemoved) {
    const EventLoop::PollerId poller = loop.addPoller([] { return true; });
    // The poller's answer counts as busy once the loop has polled it, hence a run before the
    // check.
    loop.runDue();
    EXPECT_TRUE(loop.pollersBusy());
    loop.post([&] { loop.removePoller(poller); });
    loop.runDue();
    EXPECT_FALSE(loop.pollersBusy());
}

TEST(EventLoop, AdvanceNeedsAManualClock) {
    RealClock clock;
    EventLoop loop(clock);
    EXPECT_THROW(loop.advance(10), std::logic_error);
}

}  // namespace
}  // namespace qs

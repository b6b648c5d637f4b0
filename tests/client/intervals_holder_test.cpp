/*
 * Checks a holder of named timers that run on an event loop. A name stands for at most one
 * interval and one timeout, and the two kinds do not affect each other. The handlers append to a
 * list, and the tests advance a manual clock to the millisecond before and after a timer is due.
 * The last tests have handlers that change the holder while it is calling them, and a holder that
 * dies with timers running.
 */
#include "client/intervals_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/event_loop.h"

namespace qs {
namespace {

class IntervalsHolderTest : public testing::Test {
protected:
    // The handler keeps its own copy of the text but points back to the fixture's list, so it must
    // not run after the fixture is gone.
    std::function<void()> record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }

    ManualClock clock;
    EventLoop loop{clock};
    // Declared after the loop and so destroyed before it, which lets the holder stop its timers on
    // a loop that still exists.
    IntervalsHolder timers{loop};
    std::vector<std::string> calls;
};

TEST_F(IntervalsHolderTest, AddingAnIntervalAgainReplacesIt) {
    timers.addInterval("OndaviraRunScrolling", 40, record("first"));
    timers.addInterval("OndaviraRunScrolling", 40, record("second"));
    loop.advance(400);
    EXPECT_EQ(count("first"), 0);
    // 400 ms at one call every 40 ms. With the first interval still alive there would be ten calls
    // of each.
    EXPECT_EQ(count("second"), 10);
    timers.removeInterval("OndaviraRunScrolling");
    loop.advance(400);
    EXPECT_EQ(count("second"), 10);
    // Asks the loop itself, so a timer that the holder forgot without stopping would show up here.
    EXPECT_EQ(loop.activeTimerCount(), 0u);
}

TEST_F(IntervalsHolderTest, AddingATimeoutAgainReplacesIt) {
    timers.addTimeout("OndaviraTakeWin", 100, record("first"));
    loop.advance(50);
    // Replacing starts the wait over: the new timeout is due at 50 + 100 = 150 ms, and the old one
    // would have fired at 100.
    timers.addTimeout("OndaviraTakeWin", 100, record("second"));
    EXPECT_EQ(timers.timeoutNames(), std::vector<std::string>{"OndaviraTakeWin"});
    EXPECT_TRUE(timers.intervalNames().empty());
    loop.advance(99);
    EXPECT_TRUE(calls.empty());
    loop.advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_FALSE(timers.hasTimeout("OndaviraTakeWin"));
}

TEST_F(IntervalsHolderTest, RemovingAFiredOrUnknownTimeoutDoesNothing) {
    timers.addTimeout("Fired", 10, record("fired"));
    // Shares its name with the timeout, so removing the fired timeout must not take this interval
    // along. It is due at 30 ms, which is 10 + 20.
    timers.addInterval("Fired", 30, record("interval"));
    loop.advance(10);
    timers.removeTimeout("Fired");
    timers.removeTimeout("NeverAdded");
    timers.removeInterval("NeverAdded");
    loop.advance(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"fired", "interval"}));
}

TEST_F(IntervalsHolderTest, RepeatingAndOneShotNamesAreSeparate) {
    timers.addInterval("Step", 100, record("interval"));
    timers.addTimeout("Step", 150, record("timeout"));
    timers.removeTimeout("Step");
    loop.advance(300);
    EXPECT_EQ(count("interval"), 3);
    EXPECT_EQ(count("timeout"), 0);
}

TEST_F(IntervalsHolderTest, ClearAllStopsEveryTimer) {
    timers.addInterval("A", 40, record("A"));
    timers.addInterval("B", 20, record("B"));
    timers.addTimeout("C", 100, record("C"));
    timers.addTimeout("D", 1, record("D"));
    timers.addTimeout("A", 50, record("A timeout"));
    timers.clearAll();
    loop.advance(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(loop.activeTimerCount(), 0u);
    EXPECT_FALSE(timers.hasInterval("A"));
}

// Chains of one-shots are how pages pace their steps: a handler starting the
// next timeout under its own name must not have it forgotten.
TEST_F(IntervalsHolderTest, TimeoutHandlerMayStartItsSuccessorUnderTheSameName) {
    // Refers to itself by reference, so it has to stay in scope for as long as the chain runs.
    std::function<void()> step = [&] {
        calls.push_back("step");
        if (calls.size() < 3) timers.addTimeout("Chain", 100, step);
    };
    timers.addTimeout("Chain", 100, step);
    // Fires at 100 and 200 ms; the third step is waiting for 300, so its name must still be known.
    loop.advance(250);
    EXPECT_EQ(count("step"), 2);
    EXPECT_TRUE(timers.hasTimeout("Chain"));
    loop.advance(1000);
    EXPECT_EQ(count("step"), 3);
    EXPECT_FALSE(timers.hasTimeout("Chain"));
}

TEST_F(IntervalsHolderTest, HandlerMayClearEverything) {
    // Removes the interval whose handler is running, as well as the timeout due at 15 ms, so a
    // single tick is all that happens.
    timers.addInterval("Ticker", 10, [&] {
        calls.push_back("tick");
        timers.clearAll();
    });
    timers.addTimeout("Later", 15, record("later"));
    loop.advance(100);
    EXPECT_EQ(calls, std::vector<std::string>{"tick"});
}

// The handlers count in a variable that outlives the holder, so a timer left on the loop would be
// seen as a count above 0.
TEST(IntervalsHolderLifetime, DestroyingTheHolderStopsItsTimers) {
    ManualClock clock;
    EventLoop loop{clock};
    int calls = 0;
    {
        IntervalsHolder timers(loop);
        timers.addInterval("Tick", 10, [&] { ++calls; });
        timers.addTimeout("Once", 10, [&] { ++calls; });
    }
    loop.advance(100);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace qs

#include "platform/services/dbus_notifier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/clock.h"

namespace qs {
namespace {

// No session bus to reach, for as long as it lives.
class NoSessionBus {
public:
    NoSessionBus() : previous(std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        if (previous) {
            kept = previous;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillon-slots-test-bus", 1);
    }
    ~NoSessionBus() {
        if (previous) {
            setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }
    NoSessionBus(const NoSessionBus&) = delete;
    NoSessionBus& operator=(const NoSessionBus&) = delete;

private:
    const char* previous;
    std::string kept;
};

// A notice is handed over at once and its failure comes back on the event
// thread, once per notice; the loop counts as busy until then, so that a
// script waits for the answer.
TEST(DbusNotifier, WithoutASessionBusANoticeFailsOnTheEventThread) {
    NoSessionBus noBus;
    RealClock clock;
    EventLoop loop(clock);
    std::vector<std::string> failures;
    DbusNotifier notifier(loop, "Quillon Slots", "quillon-slots");
    notifier.onFailure = [&](const std::string& reason) { failures.push_back(reason); };
    notifier.show({"Bonus is ready!", "1000 bonus credits", "file:///icon.svg"});
    notifier.show({"Bonus is ready!", "2000 bonus credits", "file:///icon.svg"});
    for (int turn = 0; turn < 500 && failures.size() < 2; ++turn) {
        loop.waitForPosted(10);
        loop.runDue();
    }
    EXPECT_FALSE(loop.pollersBusy());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("session bus"), std::string::npos) << failures[0];
}

// The answer of a notice still on its way when the notifier goes is dropped.
TEST(DbusNotifier, ANoticeOnItsWayWhenTheNotifierGoesIsDropped) {
    NoSessionBus noBus;
    RealClock clock;
    EventLoop loop(clock);
    int failures = 0;
    {
        DbusNotifier notifier(loop, "Quillon Slots", "quillon-slots");
        notifier.onFailure = [&](const std::string&) { ++failures; };
        notifier.show({"Free ticket is ready!", "", ""});
    }
    loop.waitForPosted(100);
    loop.runDue();
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(loop.pollersBusy());
}

}  // namespace
}  // namespace qs

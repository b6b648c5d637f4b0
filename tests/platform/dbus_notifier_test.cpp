#include "platform/services/dbus_notifier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/clock.h"

namespace qs {
namespace {

// With no session bus to reach, a notice is handed over at once and its
// failure comes back on the event thread, once per notice; the loop counts
// as busy until then, so that a script waits for the answer.
TEST(DbusNotifier, WithoutASessionBusANoticeFailsOnTheEventThread) {
    const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string kept = previous ? previous : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillon-slots-test-bus", 1);
    RealClock clock;
    EventLoop loop(clock);
    std::vector<std::string> failures;
    {
        DbusNotifier notifier(loop, "Quillon Slots", "quillon-slots");
        notifier.onFailure = [&](const std::string& reason) { failures.push_back(reason); };
        notifier.show({"Bonus is ready!", "1000 bonus credits", "file:///icon.svg"});
        notifier.show({"Bonus is ready!", "2000 bonus credits", "file:///icon.svg"});
        for (int turn = 0; turn < 500 && failures.size() < 2; ++turn) {
            loop.waitForPosted(10);
            loop.runDue();
        }
        EXPECT_FALSE(loop.pollersBusy());
    }
    if (previous) {
        setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("session bus"), std::string::npos) << failures[0];
}

}  // namespace
}  // namespace qs

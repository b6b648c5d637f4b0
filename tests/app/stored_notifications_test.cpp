#include "app/services/stored_notifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "properties/temp_directory.h"
#include "runtime/clock.h"

namespace qs {
namespace {

constexpr std::int64_t startMs = 1797811200000;  // Monday 2026-12-21 00:00 UTC

LocalNotification weekly(int id, std::int64_t firstSeconds, int chips) {
    LocalNotification n;
    n.id = id;
    n.firstFiringSeconds = firstSeconds;
    n.repeatSeconds = 604800;
    n.title = "Bonus is ready!";
    n.message = "Click to get bonus";
    n.action = "OK";
    n.payload = {{"chips", chips}};
    n.number = 1;
    n.sound = "empty.wav";
    return n;
}

// One run of the program: its own loop on a manual clock whose wall time
// continues from `wallStartMs`.
struct ProgramRun {
    ProgramRun(const std::filesystem::path& file, std::int64_t wallStartMs)
        : wallStart(wallStartMs),
          notifications(loop, file, [this] { return wallStart + clock.nowMs(); }) {
        notifications.onReceived = [this](const nlohmann::json& p) { received.push_back(p["chips"]); };
        notifications.onOpened = [this](const nlohmann::json& p) { opened.push_back(p["chips"]); };
    }
    std::int64_t wallStart;
    ManualClock clock;
    EventLoop loop{clock};
    StoredNotifications notifications;
    std::vector<int> received;
    std::vector<int> opened;
};

TEST(StoredNotifications, FiresWhileRunningAndRepeatsWeekly) {
    TempDirectory dir;
    ProgramRun run(dir.path / "notifications.json", startMs);
    run.notifications.deliverMissed();
    run.notifications.schedule(weekly(1101, 3600, 1000));
    run.loop.advance(3599 * 1000);
    EXPECT_TRUE(run.received.empty());
    run.loop.advance(1000);
    EXPECT_EQ(run.received, std::vector<int>{1000});
    run.loop.advance(604800LL * 1000);
    EXPECT_EQ(run.received, (std::vector<int>{1000, 1000}));
    EXPECT_TRUE(run.opened.empty());
}

TEST(StoredNotifications, CancelAllStopsEverything) {
    TempDirectory dir;
    ProgramRun run(dir.path / "notifications.json", startMs);
    run.notifications.deliverMissed();
    run.notifications.schedule(weekly(1101, 10, 1000));
    run.notifications.schedule(weekly(1102, 20, 2000));
    run.notifications.cancelAll();
    run.loop.advance(1000LL * 604800 * 2);
    EXPECT_TRUE(run.received.empty());
    EXPECT_TRUE(run.notifications.entries().empty());
}

TEST(StoredNotifications, TheScheduleOutlivesTheProgram) {
    TempDirectory dir;
    auto file = dir.path / "notifications.json";
    {
        ProgramRun first(file, startMs);
        first.notifications.deliverMissed();
        first.notifications.schedule(weekly(1101, 3600, 1000));
        first.notifications.schedule(weekly(1102, 7200, 2000));
    }
    // Started again half an hour later: nothing was missed; both still fire.
    ProgramRun second(file, startMs + 1800 * 1000);
    second.notifications.deliverMissed();
    second.loop.advance(0);
    EXPECT_TRUE(second.opened.empty());
    second.loop.advance(1800 * 1000);
    EXPECT_EQ(second.received, std::vector<int>{1000});
    second.loop.advance(3600 * 1000);
    EXPECT_EQ(second.received, (std::vector<int>{1000, 2000}));
}

TEST(StoredNotifications, OneMissedWhileClosedIsDeliveredOnceAsOpened) {
    TempDirectory dir;
    auto file = dir.path / "notifications.json";
    {
        ProgramRun first(file, startMs);
        first.notifications.deliverMissed();
        first.notifications.schedule(weekly(1102, 3600, 2000));
    }
    // Three weeks later: three firings were missed, one delivery.
    ProgramRun second(file, startMs + 3 * 604800LL * 1000);
    second.notifications.deliverMissed();
    EXPECT_TRUE(second.opened.empty()) << "delivered as a later event, not inside the call";
    second.loop.advance(0);
    EXPECT_EQ(second.opened, std::vector<int>{2000});
    EXPECT_TRUE(second.received.empty());
    // The next firing is still at the same time of the week.
    second.loop.advance(3600LL * 1000 - 1);
    EXPECT_TRUE(second.received.empty());
    second.loop.advance(1);
    EXPECT_EQ(second.received, std::vector<int>{2000});
    {
        ProgramRun third(file, startMs + 3 * 604800LL * 1000 + 3601 * 1000);
        third.notifications.deliverMissed();
        third.loop.advance(0);
        EXPECT_TRUE(third.opened.empty()) << "not delivered twice";
    }
}

TEST(StoredNotifications, AnUnreadableScheduleIsSetAsideNotLost) {
    TempDirectory dir;
    auto file = dir.path / "notifications.json";
    std::ofstream(file) << "{ broken";
    ProgramRun run(file, startMs);
    EXPECT_TRUE(run.notifications.entries().empty());
    std::ifstream kept(file.string() + ".bad");
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "{ broken");
}

}  // namespace
}  // namespace qs

#include "app/services/stored_notifications.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

// Set aside when the schedule is made again, not before: a start that goes
// no further leaves the file where it was.
TEST(StoredNotifications, AnUnreadableScheduleIsSetAsideNotLost) {
    TempDirectory dir;
    auto file = dir.path / "notifications.json";
    std::ofstream(file) << "{ broken";
    ProgramRun run(file, startMs);
    EXPECT_TRUE(run.notifications.entries().empty());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
    run.notifications.schedule(weekly(1101, 3600, 1000));
    std::ifstream kept(file.string() + ".bad");
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "{ broken");
}

// What the application must register again: a schedule it cannot find.
TEST(StoredNotifications, AScheduleNotFoundAtStartCountsAsLost) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
        bool lost;
    };
    for (const Case& c : {Case{"no file", nullptr, true}, Case{"an empty file", "", true},
                          Case{"unreadable", "{ broken", true},
                          Case{"an empty schedule", R"({"notifications": []})", true}}) {
        TempDirectory dir;
        const auto file = dir.path / "notifications.json";
        if (c.content) {
            std::ofstream(file) << c.content;
        }
        ProgramRun run(file, startMs);
        EXPECT_EQ(run.notifications.isScheduleLost(), c.lost) << c.what;
        run.notifications.schedule(weekly(1101, 3600, 1000));
        EXPECT_FALSE(run.notifications.isScheduleLost()) << c.what;
    }
    TempDirectory dir;
    const auto file = dir.path / "notifications.json";
    ProgramRun(file, startMs).notifications.schedule(weekly(1101, 3600, 1000));
    EXPECT_FALSE(ProgramRun(file, startMs).notifications.isScheduleLost()) << "a kept schedule";
}

// The file is input: anything but the schedule as the game writes it is no
// schedule, so the application registers its bonuses again, and nothing of
// it is delivered (the test accepts Wednesday's bonus alone, as the game
// accepts its own two).
TEST(StoredNotifications, AFileNotAsTheGameWritesItIsNoSchedule) {
    const std::string nested = std::string(50000, '[') + std::string(50000, ']');
    const auto wednesday = [](const std::string& payload, const std::string& repeat, const std::string& next) {
        return R"({"action": "OK", "id": 1101, "message": "m", "nextFiringMs": )" + next + R"(, "number": 1,)" +
               R"( "payload": )" + payload + R"(, "repeatSeconds": )" + repeat + R"(, "sound": "s", "title": "t"})";
    };
    const auto list = [](const std::string& items) { return R"({"notifications": [)" + items + "]}"; };
    const std::string dueNow = std::to_string(startMs - 1000);
    const std::string kept = wednesday(R"({"chips": 1000})", "604800", dueNow);
    const std::pair<const char*, std::string> cases[] = {
        {"nested without end", list(wednesday(nested, "604800", dueNow))},
        {"another bonus", list(wednesday(R"({"chips": -1000000000000000})", "604800", dueNow))},
        {"another period", list(wednesday(R"({"chips": 1000})", "86400", dueNow))},
        {"a period past the clock", list(wednesday(R"({"chips": 1000})", "4611686018427387904", dueNow))},
        {"a time past the clock", list(wednesday(R"({"chips": 1000})", "604800", "9223372036854775807"))},
        {"a firing further ahead than a week",
         list(wednesday(R"({"chips": 1000})", "604800", std::to_string(startMs + 604801000)))},
        {"a negative time", list(wednesday(R"({"chips": 1000})", "604800", "-5"))},
        {"a number as text", list(wednesday(R"({"chips": 1000})", "\"604800\"", dueNow))},
        {"twice the same", list(kept + "," + kept)},
        {"no list", R"({"notifications": {"id": 1101}})"},
        {"too large", list(kept) + std::string(StoredNotifications::maxFileBytes, ' ')},
    };
    // The bonuses delivered in a week from a start on `contents`.
    const auto deliveries = [](const std::string& contents) {
        TempDirectory dir;
        const auto file = dir.path / "notifications.json";
        std::ofstream(file) << contents;
        ManualClock clock;
        EventLoop loop{clock};
        StoredNotifications notifications(loop, file, [&] { return startMs + clock.nowMs(); }, {},
                                          [](const LocalNotification& n) {
                                              return n.id == 1101 && n.payload == nlohmann::json{{"chips", 1000}} &&
                                                     n.repeatSeconds == 604800;
                                          });
        int delivered = 0;
        notifications.onOpened = notifications.onReceived = [&](const nlohmann::json&) { ++delivered; };
        const bool lost = notifications.isScheduleLost();
        notifications.deliverMissed();
        loop.advance(604800LL * 1000);
        return lost ? -1 : delivered;
    };
    EXPECT_EQ(deliveries(list(kept)), 2) << "the schedule as the game writes it: due now, and a week later";
    for (const auto& [what, contents] : cases) {
        EXPECT_EQ(deliveries(contents), -1) << what;
    }
}

TEST(StoredNotifications, ANamedPipeInPlaceOfTheFileIsNoScheduleAndIsSetAside) {
    TempDirectory dir;
    const auto file = dir.path / "notifications.json";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    ProgramRun run(file, startMs);  // would wait for a writer forever
    EXPECT_TRUE(run.notifications.isScheduleLost());
    run.notifications.schedule(weekly(1101, 3600, 1000));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(ProgramRun(file, startMs).notifications.entries().size(), 1u);
}

// A schedule that cannot be written leaves the one on the disk as it was:
// when the temporary file cannot be made, and when the disk is full (the
// temporary file leads to /dev/full, which refuses every write for want of room).
TEST(StoredNotifications, AFailedSaveKeepsTheFileWhole) {
    using Obstacle = void (*)(const std::filesystem::path& temporary);
    const std::pair<const char*, Obstacle> cases[] = {
        {"a folder in the way", [](const std::filesystem::path& t) { std::filesystem::create_directory(t); }},
        {"a full disk", [](const std::filesystem::path& t) { std::filesystem::create_symlink("/dev/full", t); }},
    };
    for (const auto& [what, obstacle] : cases) {
        TempDirectory dir;
        const auto file = dir.path / "notifications.json";
        ProgramRun first(file, startMs);
        first.notifications.schedule(weekly(1101, 3600, 1000));
        std::ifstream before(file);
        const std::string kept((std::istreambuf_iterator<char>(before)), {});
        obstacle(file.string() + ".tmp");
        first.notifications.schedule(weekly(1102, 7200, 2000));
        std::ifstream after(file);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), kept) << what;
        EXPECT_EQ(ProgramRun(file, startMs).notifications.entries().size(), 1u) << what;
    }
}

// A host that keeps the data directory elsewhere (the browser) is told after
// each rewrite, when the file already holds the new schedule.
TEST(StoredNotifications, TheHostIsToldOfEachRewriteOnceItIsInTheFile) {
    TempDirectory dir;
    ManualClock clock;
    EventLoop loop{clock};
    const auto file = dir.path / "notifications.json";
    std::vector<std::size_t> seen;  // notifications in the file at each report
    StoredNotifications notifications(loop, file, [&] { return startMs + clock.nowMs(); }, [&] {
        std::ifstream in(file);
        seen.push_back(nlohmann::json::parse(in).at("notifications").size());
    });
    notifications.deliverMissed();
    seen.clear();
    notifications.cancelAll();
    notifications.schedule(weekly(1101, 3600, 1000));
    notifications.schedule(weekly(1102, 7200, 2000));
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2}));
    loop.advance(3600 * 1000);  // the first fires and moves on a week
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace qs

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "app/services/local_notifications.h"
#include "runtime/event_loop.h"

namespace qs {

// Desktop notifications: the schedule is kept in a JSON file in the storage
// directory and fired by the event loop's timers while the program runs. A
// notification that came due while the program was closed is delivered once,
// by deliverMissed(), as if the player had opened it.
class StoredNotifications : public LocalNotifications {
public:
    // Wall-clock UTC milliseconds since 1970 (the device clock).
    using WallClock = std::function<std::int64_t()>;

    // Reads the schedule; a missing file is an empty schedule, an unreadable
    // one is set aside (renamed with ".bad") rather than lost. Either way the
    // schedule counts as lost until something is scheduled. The file is
    // replaced whole on every change, never left half written. `saved`, if
    // set, runs after each rewrite of the file (a host that keeps the data
    // directory elsewhere, the browser, keeps it then).
    StoredNotifications(EventLoop& loop, std::filesystem::path file, WallClock wallClock,
                        std::function<void()> saved = {});
    ~StoredNotifications() override;
    StoredNotifications(const StoredNotifications&) = delete;
    StoredNotifications& operator=(const StoredNotifications&) = delete;

    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;
    bool isScheduleLost() const override { return lost; }

    // Posts onOpened for each notification that came due while the program
    // was closed (once each, however many repeats were missed), then arms the
    // timers of the rest. Call once, after subscribing.
    void deliverMissed();

    struct Entry {
        LocalNotification notification;
        std::int64_t nextFiringMs = 0;  // wall clock
    };
    const std::map<int, Entry>& entries() const { return scheduled; }
    const std::filesystem::path& file() const { return path; }

private:
    void load();
    void save() const;
    void arm(int id);
    void disarm(int id);
    void fire(int id);
    std::int64_t nextAfter(const Entry& entry, std::int64_t nowMs) const;

    EventLoop& loop;
    std::filesystem::path path;
    WallClock wallClock;
    std::function<void()> saved;
    std::map<int, Entry> scheduled;
    std::map<int, TimerId> timers;
    bool armed = false;
    bool lost = false;
};

}  // namespace qs

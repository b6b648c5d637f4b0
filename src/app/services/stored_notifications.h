#pragma once

#include <cstddef>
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
    // Whether a notification read from the file is one the application
    // schedules (its id, payload and period), so that an edited file can
    // neither hand out other bonuses nor keep its own times.
    using Acceptance = std::function<bool(const LocalNotification&)>;

    // At most this many bytes, and JSON nested at most this deep, are read:
    // the application's schedule is a few hundred bytes, three levels deep.
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    static constexpr int maxDepth = 8;

    // Reads the schedule; a missing file is an empty schedule. A file that
    // cannot be read, is no regular file, too large or too deep, is not the
    // shape this class writes, holds times out of range (a firing further
    // ahead than its period) or a notification `accepts` refuses is taken
    // for no schedule, and set aside (renamed with ".bad") rather than lost
    // when the schedule is next written. Either way the schedule counts as
    // lost until something is scheduled. The file is replaced whole on
    // every change, never left half written. `saved`, if set, runs after
    // each rewrite of the file (a host that keeps the data directory
    // elsewhere, the browser, keeps it then).
    StoredNotifications(EventLoop& loop, std::filesystem::path file, WallClock wallClock,
                        std::function<void()> saved = {}, Acceptance accepts = {});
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
    void readEntries(const std::string& text);
    void save();
    void arm(int id);
    void disarm(int id);
    void fire(int id);
    std::int64_t nextAfter(const Entry& entry, std::int64_t nowMs) const;

    EventLoop& loop;
    std::filesystem::path path;
    WallClock wallClock;
    std::function<void()> saved;
    Acceptance accepts;
    std::map<int, Entry> scheduled;
    std::map<int, TimerId> timers;
    bool armed = false;
    bool lost = false;
    bool setAside = false;  // the file read was refused: kept as ".bad" at the next write
};

}  // namespace qs

/*
 * Keeps a schedule of notifications in two maps keyed by id: the entries with their next firing as
 * wall-clock time, and the event-loop timers armed for them. The constructor fills the entries
 * from the file, all or none, but arms nothing; deliverMissed() settles what came due meanwhile,
 * then arms the rest. From then on schedule() arms at once, and fire() moves a repeating entry on
 * or drops a one-time one before it calls the handler. Each change to the entries after loading is
 * written out by save(), and a failed write leaves the timers running.
 */
#include "app/services/stored_notifications.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/services/file_replacement.h"
#include "runtime/log.h"
#include "runtime/regular_file.h"

namespace qs {

namespace {

// The end of the year 9999 in ms, and ten years: every time and period the
// schedule holds stays within these, so that no sum of them overflows.
constexpr std::int64_t latestFiringMs = 253402300799999;
constexpr std::int64_t longestRepeatSeconds = 10LL * 366 * 86400;
constexpr std::size_t longestText = 1024;

std::runtime_error refusal(const std::string& why) { return std::runtime_error(why); }

// A missing key throws from at(), which load() catches like a refusal. The parser stores a
// non-negative number as unsigned and a negative one as signed, hence the two branches; a fraction
// such as 5.0 is refused.
std::int64_t wholeNumber(const nlohmann::json& item, const char* key, std::int64_t lowest, std::int64_t highest) {
    const nlohmann::json& value = item.at(key);
    // An unsigned number beyond the signed range reads as a negative one.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest) && value.get<std::int64_t>() >= lowest
            : value.is_number_integer() && value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!inRange) {
        throw refusal(std::string("\"") + key + "\" is not a whole number from " + std::to_string(lowest) + " to " +
                      std::to_string(highest));
    }
    return value.get<std::int64_t>();
}

// The limit counts bytes of UTF-8, not characters, so 1024 passes and 1025 does not.
std::string text(const nlohmann::json& item, const char* key) {
    const nlohmann::json& value = item.at(key);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > longestText) {
        throw refusal(std::string("\"") + key + "\" is not a short text");
    }
    return value.get<std::string>();
}

// JSON nested deeper than the schedule ever is refused while it is read:
// writing it out again would recurse once a level.
nlohmann::json parseShallow(const std::string& text) {
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > StoredNotifications::maxDepth) {
            throw refusal("nested deeper than " + std::to_string(StoredNotifications::maxDepth) + " levels");
        }
        // True keeps the value just parsed; the callback only watches the depth and filters
        // nothing.
        return true;
    });
}

// The keys must match those fromJson() reads, as it requires each of them. The firing is kept as
// an absolute time, so firstFiringSeconds is not written.
nlohmann::json toJson(const StoredNotifications::Entry& entry) {
    const auto& n = entry.notification;
    return {{"id", n.id},           {"nextFiringMs", entry.nextFiringMs},
            {"repeatSeconds", n.repeatSeconds}, {"title", n.title},
            {"message", n.message}, {"action", n.action},
            {"payload", n.payload}, {"number", n.number},
            {"sound", n.sound}};
}

StoredNotifications::Entry fromJson(const nlohmann::json& item) {
    if (!item.is_object()) {
        throw refusal("a notification is not an object");
    }
    StoredNotifications::Entry entry;
    auto& n = entry.notification;
    n.id = static_cast<int>(wholeNumber(item, "id", INT32_MIN, INT32_MAX));
    entry.nextFiringMs = wholeNumber(item, "nextFiringMs", 0, latestFiringMs);
    n.repeatSeconds = wholeNumber(item, "repeatSeconds", 0, longestRepeatSeconds);
    n.title = text(item, "title");
    n.message = text(item, "message");
    n.action = text(item, "action");
    // Taken in whatever shape it has; only the acceptance check in readEntries() can judge it.
    n.payload = item.at("payload");
    n.number = static_cast<int>(wholeNumber(item, "number", INT32_MIN, INT32_MAX));
    n.sound = text(item, "sound");
    return entry;
}

}  // namespace

StoredNotifications::StoredNotifications(EventLoop& eventLoop, std::filesystem::path file, WallClock clock,
                                         std::function<void()> onSaved, Acceptance acceptance)
    : loop(eventLoop),
      path(std::move(file)),
      wallClock(std::move(clock)),
      saved(std::move(onSaved)),
      accepts(std::move(acceptance)) {
    // Runs once the clock and the acceptance check are in place, since reading the entries calls
    // both.
    load();
}

StoredNotifications::~StoredNotifications() {
    // The timers' callbacks hold `this`, so none may stay in the loop after the object is gone.
    for (auto& [id, timer] : timers) {
        loop.cancel(timer);
    }
}

void StoredNotifications::load() {
    try {
        if (const std::optional<std::string> contents = readRegularFile(path, maxFileBytes)) {
            readEntries(*contents);
        }
    } catch (const std::exception& error) {
        // The refusal may come after some entries were already stored, and a partly read schedule
        // must not survive.
        scheduled.clear();
        setAside = true;
        Log::write("Notification schedule " + path.string() + " is refused (" + error.what() +
                   "); it is made again, the file kept as .bad");
    }
    // True for a missing file, a refused one and one whose list is empty alike.
    lost = scheduled.empty();
}

void StoredNotifications::readEntries(const std::string& contents) {
    const nlohmann::json document = parseShallow(contents);
    if (!document.is_object() || !document.contains("notifications") || !document["notifications"].is_array()) {
        throw refusal("no list of notifications");
    }
    const std::int64_t nowMs = wallClock();
    for (const auto& item : document["notifications"]) {
        Entry entry = fromJson(item);
        const LocalNotification& n = entry.notification;
        // A repeating entry can be at most one period away: with 3600 s, anything later than now +
        // 3600000 ms is refused. One-time entries have no such bound beyond latestFiringMs.
        if (n.repeatSeconds > 0 && entry.nextFiringMs > nowMs + n.repeatSeconds * 1000) {
            throw refusal("notification " + std::to_string(n.id) + " fires further ahead than its period");
        }
        if (accepts && !accepts(n)) {
            throw refusal("notification " + std::to_string(n.id) + " is not one the game schedules");
        }
        // Copied first, because `n` refers into the entry that the next line moves from.
        const int id = n.id;
        if (!scheduled.emplace(id, std::move(entry)).second) {
            throw refusal("notification " + std::to_string(id) + " is there twice");
        }
    }
}

void StoredNotifications::save() {
    // The rename must precede the write, or the new file would be the one moved away. The exchange
    // clears the flag, so later saves do not replace the .bad file with a good schedule; a failed
    // rename does not stop the write.
    if (std::exchange(setAside, false)) {
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".bad", ignored);
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, entry] : scheduled) {
        list.push_back(toJson(entry));
    }
    try {
        replaceFile(path, nlohmann::json{{"notifications", list}}.dump(2) + '\n');
    } catch (const FileReplacementError& error) {
        // The schedule on the disk stays as it was; the timers run on regardless.
        Log::write(std::string("Notification schedule not kept: ") + error.what());
        return;
    }
    if (saved) {
        saved();
    }
}

void StoredNotifications::cancelAll() {
    for (auto& [id, timer] : timers) {
        loop.cancel(timer);
    }
    timers.clear();
    scheduled.clear();
    save();
}

void StoredNotifications::schedule(const LocalNotification& notification) {
    // The relative delay becomes an absolute time here, which is what survives a restart.
    Entry entry{notification, wallClock() + notification.firstFiringSeconds * 1000};
    lost = false;
    disarm(notification.id);
    scheduled[notification.id] = std::move(entry);
    save();
    // Before deliverMissed() the entry is only stored; that call arms it with the others.
    if (armed) {
        arm(notification.id);
    }
}

void StoredNotifications::deliverMissed() {
    armed = true;
    auto now = wallClock();
    std::vector<nlohmann::json> missed;
    for (auto& [id, entry] : scheduled) {
        if (entry.nextFiringMs <= now) {
            // Copied out, as a one-time entry is erased below before its payload is posted.
            missed.push_back(entry.notification.payload);
            entry.nextFiringMs = nextAfter(entry, now);
        }
    }
    // Spent one-time entries carry -1. They are erased in a second pass because erasing inside the
    // range loop would invalidate its iterator.
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        it = it->second.nextFiringMs < 0 ? scheduled.erase(it) : std::next(it);
    }
    save();
    for (const auto& [id, entry] : scheduled) {
        arm(id);
    }
    // Posted, so that they arrive as events after start-up has gone on.
    for (auto& payload : missed) {
        loop.post([this, payload = std::move(payload)] {
            if (onOpened) {
                onOpened(payload);
            }
        });
    }
}

// The first firing after `nowMs`, or -1 for a one-time notification that has fired.
std::int64_t StoredNotifications::nextAfter(const Entry& entry, std::int64_t nowMs) const {
    auto repeatMs = entry.notification.repeatSeconds * 1000;
    if (repeatMs <= 0) {
        return -1;
    }
    auto next = entry.nextFiringMs;
    if (next <= nowMs) {
        // Skips whole periods and so keeps the original rhythm. With next 1000, period 60000 and
        // now 130000: 129000 / 60000 is 2, plus 1 is 3 periods, giving 181000. When next equals
        // now, exactly one period is added.
        next += ((nowMs - next) / repeatMs + 1) * repeatMs;
    }
    return next;
}

void StoredNotifications::arm(int id) {
    disarm(id);
    // The id must be in `scheduled`, or at() throws. A time already past gives a delay of 0.
    auto delay = scheduled.at(id).nextFiringMs - wallClock();
    timers[id] = loop.setTimeout(delay > 0 ? delay : 0, [this, id] { fire(id); });
}

void StoredNotifications::disarm(int id) {
    auto timer = timers.find(id);
    if (timer != timers.end()) {
        loop.cancel(timer->second);
        timers.erase(timer);
    }
}

void StoredNotifications::fire(int id) {
    // This timer has run, so its id is dropped before arm() could try to cancel it.
    timers.erase(id);
    auto found = scheduled.find(id);
    if (found == scheduled.end()) {
        return;
    }
    // A copy, since the entry may be erased before the handler gets it.
    auto payload = found->second.notification.payload;
    found->second.nextFiringMs = nextAfter(found->second, wallClock());
    if (found->second.nextFiringMs < 0) {
        scheduled.erase(found);
    } else {
        arm(id);
    }
    save();
    // The handler may cancel and reschedule everything; nothing of ours is held across it.
    if (onReceived) {
        onReceived(payload);
    }
}

}  // namespace qs

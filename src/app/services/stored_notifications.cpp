#include "app/services/stored_notifications.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/services/file_replacement.h"
#include "runtime/log.h"

namespace qs {

namespace {

nlohmann::json toJson(const StoredNotifications::Entry& entry) {
    const auto& n = entry.notification;
    return {{"id", n.id},           {"nextFiringMs", entry.nextFiringMs},
            {"repeatSeconds", n.repeatSeconds}, {"title", n.title},
            {"message", n.message}, {"action", n.action},
            {"payload", n.payload}, {"number", n.number},
            {"sound", n.sound}};
}

StoredNotifications::Entry fromJson(const nlohmann::json& item) {
    StoredNotifications::Entry entry;
    auto& n = entry.notification;
    n.id = item.at("id").get<int>();
    entry.nextFiringMs = item.at("nextFiringMs").get<std::int64_t>();
    n.repeatSeconds = item.at("repeatSeconds").get<std::int64_t>();
    n.title = item.at("title").get<std::string>();
    n.message = item.at("message").get<std::string>();
    n.action = item.at("action").get<std::string>();
    n.payload = item.at("payload");
    n.number = item.at("number").get<int>();
    n.sound = item.at("sound").get<std::string>();
    return entry;
}

}  // namespace

StoredNotifications::StoredNotifications(EventLoop& eventLoop, std::filesystem::path file,
                                         WallClock clock, std::function<void()> onSaved)
    : loop(eventLoop), path(std::move(file)), wallClock(std::move(clock)), saved(std::move(onSaved)) {
    load();
}

StoredNotifications::~StoredNotifications() {
    for (auto& [id, timer] : timers) {
        loop.cancel(timer);
    }
}

void StoredNotifications::load() {
    lost = true;
    std::ifstream in(path);
    if (!in) {
        return;
    }
    try {
        auto document = nlohmann::json::parse(in);
        for (const auto& item : document.at("notifications")) {
            auto entry = fromJson(item);
            scheduled[entry.notification.id] = std::move(entry);
        }
    } catch (const std::exception& error) {
        scheduled.clear();
        in.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".bad", ignored);
        Log::write("Notification schedule " + path.string() + " is unreadable (" + error.what() +
                   "); kept as .bad and made again");
    }
    lost = scheduled.empty();
}

void StoredNotifications::save() const {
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
    Entry entry{notification, wallClock() + notification.firstFiringSeconds * 1000};
    lost = false;
    disarm(notification.id);
    scheduled[notification.id] = std::move(entry);
    save();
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
            missed.push_back(entry.notification.payload);
            entry.nextFiringMs = nextAfter(entry, now);
        }
    }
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
        next += ((nowMs - next) / repeatMs + 1) * repeatMs;
    }
    return next;
}

void StoredNotifications::arm(int id) {
    disarm(id);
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
    timers.erase(id);
    auto found = scheduled.find(id);
    if (found == scheduled.end()) {
        return;
    }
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

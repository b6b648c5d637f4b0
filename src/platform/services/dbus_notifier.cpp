/*
 * Sends notices from a worker thread, so the blocking D-Bus call stays off the event thread. show
 * queues a notice and wakes the worker; work takes one at a time, sends it and posts the outcome
 * to the loop, where answered runs. The mutex guards the queue and the stop flag; the in-flight
 * count and the poller need no lock, since the worker never touches them.
 */
#include "platform/services/dbus_notifier.h"

#include <cstring>
#include <utility>

#include <systemd/sd-bus.h>

namespace qs {

namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* objectPath = "/org/freedesktop/Notifications";
constexpr std::uint8_t normalUrgency = 1;
constexpr std::int32_t serverChoosesExpiry = -1;

std::string errorText(int code, const sd_bus_error& error) {
    if (sd_bus_error_is_set(&error)) {
        return std::string(error.name) + (error.message ? std::string(": ") + error.message : std::string());
    }
    // sd-bus returns failures as negative errno values, hence the changed sign.
    return std::strerror(-code);
}

}  // namespace

// The worker is the last member declared, so its thread starts once the mutex, the queue and the
// rest exist.
DbusNotifier::DbusNotifier(EventLoop& eventLoop, std::string name, std::string entry)
    : loop(eventLoop), appName(std::move(name)), desktopEntry(std::move(entry)), worker([this] { work(); }) {}

DbusNotifier::~DbusNotifier() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_one();
    worker.join();
    *alive = false;
    // Dropped notices never reach answered, so the poller can still be registered here, and its
    // lambda uses this object.
    if (poller != 0) {
        loop.removePoller(poller);
    }
}

void DbusNotifier::show(const DesktopNotice& notice) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(notice);
    }
    wake.notify_one();
    // Notices in flight share one poller: three in a row add it once, at the step from 0 to 1.
    if (inFlight++ == 0) {
        poller = loop.addPoller([this] { return inFlight > 0; });
    }
}

void DbusNotifier::answered(const std::string& failure) {
    // Counted down before the handler runs, so a handler that calls show again starts from a
    // correct count and gets a new poller.
    if (--inFlight == 0) {
        loop.removePoller(poller);
        poller = 0;
    }
    if (!failure.empty() && onFailure) {
        onFailure(failure);
    }
}

void DbusNotifier::work() {
    for (;;) {
        DesktopNotice notice;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) {
                break;
            }
            notice = std::move(queue.front());
            queue.pop_front();
        }
        // Sent with the mutex released, so show never waits for the bus.
        std::string failure = send(notice);
        loop.post([this, alive = std::weak_ptr<bool>(alive), failure = std::move(failure)] {
            if (auto living = alive.lock(); living && *living) {
                answered(failure);
            }
        });
    }
    sd_bus_flush_close_unref(bus);
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints,
// expire_timeout), as the freedesktop notification interface names them.
std::string DbusNotifier::send(const DesktopNotice& notice) {
    if (!bus) {
        if (const int opened = sd_bus_open_user(&bus); opened < 0) {
            bus = nullptr;
            return std::string("no session bus: ") + std::strerror(-opened);
        }
        // sd-bus counts in microseconds: 2000 ms become 2000000.
        sd_bus_set_method_call_timeout(bus, static_cast<std::uint64_t>(answerTimeoutMs) * 1000);
    }
    sd_bus_error error{};  // SD_BUS_ERROR_NULL, which C++ cannot spell
    sd_bus_message* reply = nullptr;
    // These are varargs read by the signature: 0 is the number of actions, 2 the number of hints,
    // each hint being a key, a variant type and a value. Adding a hint means raising that 2.
    const int called = sd_bus_call_method(
        bus, service, objectPath, service, "Notify", &error, &reply, "susssasa{sv}i", appName.c_str(), 0u,
        notice.icon.c_str(), notice.summary.c_str(), notice.body.c_str(), 0, 2, "desktop-entry", "s",
        desktopEntry.c_str(), "urgency", "y", normalUrgency, serverChoosesExpiry);
    std::string failure = called < 0 ? errorText(called, error) : std::string();
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    if (called < 0 && !sd_bus_is_open(bus)) {
        // A bus that went away is opened again for the next notice.
        bus = sd_bus_flush_close_unref(bus);
    }
    return failure;
}

}  // namespace qs

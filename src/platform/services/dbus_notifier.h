#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/desktop_notifier.h"
#include "runtime/event_loop.h"

struct sd_bus;

namespace qs {

// Notices through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications), by sd-bus. The bus is opened at the first
// notice, on a thread of its own, so that a missing, failing or silent
// service never holds up the game: each call waits at most answerTimeoutMs,
// then counts as failed. While a notice is on its way the loop has a busy
// poller, so a script's settling waits for its answer.
class DbusNotifier : public DesktopNotifier {
public:
    static constexpr int answerTimeoutMs = 2000;

    // appName is the name the desktop shows the notices under; the loop
    // outlives this.
    DbusNotifier(EventLoop& loop, std::string appName, std::string desktopEntry);
    ~DbusNotifier() override;  // waits for the notice in flight, drops those not sent yet
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    void show(const DesktopNotice& notice) override;

private:
    void work();
    std::string send(const DesktopNotice& notice);  // the failure's reason, "" when shown
    void answered(const std::string& failure);      // event thread

    EventLoop& loop;
    const std::string appName;
    const std::string desktopEntry;
    sd_bus* bus = nullptr;  // the worker's only

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<DesktopNotice> queue;
    bool stopping = false;

    int inFlight = 0;  // event thread: notices handed over and not answered yet
    EventLoop::PollerId poller = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // answers posted after this is gone are dropped
    std::thread worker;
};

}  // namespace qs

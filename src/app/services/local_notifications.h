#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace qs {

// One repeating local notification as the application schedules it.
struct LocalNotification {
    int id = 0;
    std::int64_t firstFiringSeconds = 0;  // seconds from now until the first firing
    std::int64_t repeatSeconds = 0;       // between firings; 0 fires once
    std::string title;
    std::string message;
    std::string action;       // label of the button that opens the application
    nlohmann::json payload;   // handed back with the event, e.g. {"chips": 1000}
    int number = 1;           // badge number shown with it
    std::string sound;        // sound file name played with it
};

// The host's local-notification scheduler. Scheduled notifications persist
// across runs and repeat on their own. Events run on the event thread.
class LocalNotifications {
public:
    using Handler = std::function<void(const nlohmann::json& payload)>;

    virtual ~LocalNotifications() = default;

    // Cancels every notification this application scheduled.
    virtual void cancelAll() = 0;
    // Schedules (or replaces, by id) a notification.
    virtual void schedule(const LocalNotification& notification) = 0;
    // True when what was scheduled in earlier runs is known to be gone (the
    // desktop's schedule file missing, unreadable or empty at start), so
    // that the application registers its notifications again; false once
    // anything is scheduled.
    virtual bool isScheduleLost() const { return false; }

    // A notification fired while the application runs.
    Handler onReceived;
    // The application was opened from a notification.
    Handler onOpened;
};

}  // namespace qs

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/event_loop.h"

namespace qs {

// The page's timers under names: starting a timer again under its name
// replaces it, and clearAll stops them all at a page change. Repeating and
// one-shot timers have separate names. Handlers run on the event thread and
// may add or remove any named timer, their own included.
class IntervalsHolder {
public:
    explicit IntervalsHolder(EventLoop& loop);  // the loop outlives this
    ~IntervalsHolder();                         // stops every timer
    IntervalsHolder(const IntervalsHolder&) = delete;
    IntervalsHolder& operator=(const IntervalsHolder&) = delete;

    // Calls handler every delayMs, replacing the repeating timer of that name.
    void addInterval(const std::string& name, std::int64_t delayMs, std::function<void()> handler);
    void removeInterval(const std::string& name);  // unknown names are ignored
    // Calls handler once after delayMs, replacing the one-shot timer of that name.
    void addTimeout(const std::string& name, std::int64_t delayMs, std::function<void()> handler);
    void removeTimeout(const std::string& name);  // unknown or fired names are ignored
    void clearAll();

    bool hasInterval(const std::string& name) const { return intervals.count(name) > 0; }
    bool hasTimeout(const std::string& name) const { return timeouts.count(name) > 0; }
    std::vector<std::string> intervalNames() const;  // in name order
    std::vector<std::string> timeoutNames() const;

private:
    static std::vector<std::string> namesOf(const std::map<std::string, TimerId>& timers);
    static void stop(EventLoop& loop, std::map<std::string, TimerId>& timers, const std::string& name);

    EventLoop& loop;
    std::map<std::string, TimerId> intervals;
    std::map<std::string, TimerId> timeouts;
};

}  // namespace qs

/*
 * Keeps the ids of the event loop's timers in two maps, one for repeating and one for one-shot
 * timers, so they can be replaced or cancelled by name. Adding a timer first stops its namesake in
 * the same map. A one-shot timer removes its own entry when it fires, while a repeating one stays
 * listed until it is removed or replaced. The destructor cancels what is left, because the
 * one-shot callbacks use this object.
 */
#include "client/intervals_holder.h"

#include <utility>

namespace qs {

IntervalsHolder::IntervalsHolder(EventLoop& eventLoop) : loop(eventLoop) {}

IntervalsHolder::~IntervalsHolder() { clearAll(); }

void IntervalsHolder::stop(EventLoop& loop, std::map<std::string, TimerId>& timers, const std::string& name) {
    auto found = timers.find(name);
    if (found == timers.end()) return;
    loop.cancel(found->second);
    timers.erase(found);
}

void IntervalsHolder::addInterval(const std::string& name, std::int64_t delayMs, std::function<void()> handler) {
    stop(loop, intervals, name);
    intervals[name] = loop.setInterval(delayMs, std::move(handler));
}

void IntervalsHolder::removeInterval(const std::string& name) { stop(loop, intervals, name); }

void IntervalsHolder::addTimeout(const std::string& name, std::int64_t delayMs, std::function<void()> handler) {
    stop(loop, timeouts, name);
    // The name is forgotten before the handler runs, so the handler may start
    // a new timeout under the same name. The id check keeps a timeout that has
    // been replaced meanwhile from erasing its successor.
    auto id = std::make_shared<TimerId>(0);
    *id = loop.setTimeout(delayMs, [this, name, id, handler = std::move(handler)] {
        auto found = timeouts.find(name);
        if (found != timeouts.end() && found->second == *id) timeouts.erase(found);
        handler();
    });
    timeouts[name] = *id;
}

void IntervalsHolder::removeTimeout(const std::string& name) { stop(loop, timeouts, name); }

void IntervalsHolder::clearAll() {
    // The ids exist only in these maps, so the timers are cancelled before the maps are emptied.
    for (const auto& [name, id] : intervals) loop.cancel(id);
    for (const auto& [name, id] : timeouts) loop.cancel(id);
    intervals.clear();
    timeouts.clear();
}

std::vector<std::string> IntervalsHolder::namesOf(const std::map<std::string, TimerId>& timers) {
    std::vector<std::string> names;
    for (const auto& [name, id] : timers) names.push_back(name);
    return names;
}

std::vector<std::string> IntervalsHolder::intervalNames() const { return namesOf(intervals); }

std::vector<std::string> IntervalsHolder::timeoutNames() const { return namesOf(timeouts); }

}  // namespace qs

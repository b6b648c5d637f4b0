/*
 * Keeps listeners in the order they were added and calls those whose kind matches an event. A
 * dispatch notes the matching ids first and looks each one up again just before its call, so a
 * listener may change the list in between.
 */
#include "properties/properties_listeners.h"

#include <algorithm>
#include <utility>

namespace qs {

int PropertiesListeners::add(PropertiesEvent::Kind kind, Listener listener) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
    entries.push_back({nextId, kind, std::move(listener)});
    return nextId++;
}

void PropertiesListeners::remove(int id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

const PropertiesListeners::Entry* PropertiesListeners::find(int id) const {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

void PropertiesListeners::dispatch(const PropertiesEvent& event) {
    std::vector<int> ids;
    for (const Entry& entry : entries) {
        if (entry.kind == event.kind) {
            ids.push_back(entry.id);
        }
    }
    for (const int id : ids) {
        // A copy: the listener may remove itself, which destroys the stored one.
        if (const Entry* entry = find(id)) {
            const Listener listener = entry->listener;
            listener(event);
        }
    }
}

}  // namespace qs

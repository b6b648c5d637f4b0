#pragma once

#include "properties/properties_event.h"

#include <functional>
#include <vector>

namespace qs {

// Listeners of the store's events by kind. Event thread only.
class PropertiesListeners {
public:
    using Listener = std::function<void(const PropertiesEvent&)>;

    // Returns an id for remove().
    int add(PropertiesEvent::Kind kind, Listener listener);
    void remove(int id);

    // Listeners may add or remove listeners while they are called: a listener
    // removed during the dispatch is not called, one added is called from the
    // next event on.
    void dispatch(const PropertiesEvent& event);

private:
    struct Entry {
        int id;
        PropertiesEvent::Kind kind;
        Listener listener;
    };

    const Entry* find(int id) const;

    std::vector<Entry> entries;
    int nextId = 1;
};

}  // namespace qs

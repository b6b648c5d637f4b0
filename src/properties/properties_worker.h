#pragma once

#include "properties/history_row.h"
#include "properties/properties_event.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qs {

// Does the store's SQLite work: opens the file when asked, then serves
// requests one at a time, in the order they were submitted, each outcome
// reported once. Where the work runs (a thread of its own, or the event
// thread) is the implementation's.
class PropertiesWorker {
public:
    struct Request {
        PropertiesEvent::Kind kind;  // the result kind it asks for
        PropertiesData data;
        HistoryRow round{};          // for HISTORY_WRITE_RESULT
    };

    // Called once with the reason the file cannot be used (none when it is
    // ready), and with the outcome of each request; an implementation says on
    // which thread.
    using Opened = std::function<void(std::optional<PropertiesFailure> failure)>;
    using Deliver = std::function<void(PropertiesEvent event)>;
    using Factory = std::function<std::unique_ptr<PropertiesWorker>(std::filesystem::path file, Opened, Deliver)>;

    virtual ~PropertiesWorker() = default;

    virtual void open() = 0;
    // Served after the opening; if the file could not be used, answered with ERROR.
    virtual void submit(Request request) = 0;
    // Serves everything submitted so far, then takes no more work and closes
    // the file, which lets another store open it.
    virtual void finish() = 0;
};

}  // namespace qs

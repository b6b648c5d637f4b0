#pragma once

#include "properties/properties_database.h"
#include "properties/properties_worker.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qs {

// The store's SQLite work on the event thread, for a host without threads
// (the browser). Each request is served in a deferred task, after those
// before it. A write is reported only once the host has made the storage
// directory durable after it (`makeDurable`), so a reported write outlives
// the program however it ends; outcomes still arrive in request order.
// Opened and Deliver are called on the event thread. The database keeps a
// rollback journal: between commits it is one file for the host to keep
// whole, where a write-ahead log would go along and grow to megabytes.
class InlinePropertiesWorker : public PropertiesWorker {
public:
    using Defer = std::function<void(std::function<void()>)>;  // runs a task later, on the event thread
    using DurableDone = std::function<void(std::optional<PropertiesFailure> failure)>;
    // Makes everything written to the storage directory so far durable, then
    // calls done on the event thread (with the reason if it could not).
    using MakeDurable = std::function<void(DurableDone done)>;

    InlinePropertiesWorker(std::filesystem::path file, Opened opened, Deliver deliver, Defer defer,
                           MakeDurable makeDurable);
    InlinePropertiesWorker(const InlinePropertiesWorker&) = delete;
    InlinePropertiesWorker& operator=(const InlinePropertiesWorker&) = delete;
    ~InlinePropertiesWorker() override;

    static Factory factory(Defer defer, MakeDurable makeDurable);

    void open() override;
    void submit(Request request) override;
    // Serves what is queued at once; writes still await their durability.
    void finish() override;

private:
    struct Outcome {
        PropertiesEvent event;
        bool ready = false;  // a write waits for its durability
    };

    void schedule();
    void serveQueued();
    void serve(const Request& request);
    void deliverReady();

    const std::filesystem::path file;
    const Opened opened;
    const Deliver deliver;
    const Defer defer;
    const MakeDurable makeDurable;

    bool openWanted = false;
    bool openTried = false;
    bool scheduled = false;
    bool finished = false;
    PropertiesDatabase database;
    std::optional<PropertiesFailure> openFailure;
    std::deque<Request> queue;
    std::deque<std::shared_ptr<Outcome>> outcomes;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // deferred tasks check it before touching this
};

}  // namespace qs

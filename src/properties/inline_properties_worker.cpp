/*
 * Serves the store's requests without a thread of its own, in tasks handed to defer. submit()
 * queues a request, the deferred task runs serveQueued(), and serve() puts each outcome in a
 * second queue from which deliverReady() hands them out in the order of the requests. Writes wait
 * there until makeDurable reports back; other outcomes are ready at once. Callbacks that may come
 * after the worker is gone hold a weak token and do nothing once it has expired.
 */
#include "properties/inline_properties_worker.h"

#include <utility>

#include "properties/database_requests.h"

namespace qs {

InlinePropertiesWorker::InlinePropertiesWorker(std::filesystem::path databaseFile, Opened onOpened,
                                               Deliver onOutcome, Defer deferTask, MakeDurable durable)
    : file(std::move(databaseFile)), opened(std::move(onOpened)), deliver(std::move(onOutcome)),
      defer(std::move(deferTask)), makeDurable(std::move(durable)) {}

InlinePropertiesWorker::~InlinePropertiesWorker() = default;

PropertiesWorker::Factory InlinePropertiesWorker::factory(Defer defer, MakeDurable makeDurable) {
    return [defer = std::move(defer), makeDurable = std::move(makeDurable)](std::filesystem::path file,
                                                                           Opened opened, Deliver deliver) {
        return std::make_unique<InlinePropertiesWorker>(std::move(file), std::move(opened), std::move(deliver),
                                                        defer, makeDurable);
    };
}

void InlinePropertiesWorker::open() {
    openWanted = true;
    schedule();
}

void InlinePropertiesWorker::submit(Request request) {
    queue.push_back(std::move(request));
    schedule();
}

void InlinePropertiesWorker::finish() {
    if (!finished) {
        // The queue is served before finished is set, because serveQueued() returns at once
        // afterwards.
        serveQueued();
        finished = true;
        database.close();
    }
}

void InlinePropertiesWorker::schedule() {
    // One deferred task serves the whole queue, so requests submitted before it runs share it.
    if (scheduled || finished) {
        return;
    }
    scheduled = true;
    defer([this, token = std::weak_ptr<int>(alive)] {
        if (token.lock()) {
            // Cleared before serving, so that a handler submitting from inside can schedule again.
            scheduled = false;
            serveQueued();
        }
    });
}

void InlinePropertiesWorker::serveQueued() {
    if (finished) {
        return;
    }
    // A request opens the database even if open() was not called. It is tried only once; later
    // requests are answered with the kept failure.
    if (!openTried && (openWanted || !queue.empty())) {
        openTried = true;
        openFailure = openDatabaseReporting(database, file, PropertiesDatabase::Journal::rollback);
        opened(openFailure);
    }
    // A handler called from here may submit more: it is queued behind these.
    while (!queue.empty()) {
        // Taken off the queue before it is served, since a handler may call back into this worker
        // and must not find the same request again.
        const Request request = std::move(queue.front());
        queue.pop_front();
        serve(request);
    }
}

void InlinePropertiesWorker::serve(const Request& request) {
    auto outcome = std::make_shared<Outcome>();
    outcome->event = serveRequest(database, openFailure, request);
    const bool awaitsDurability = outcome->event.kind == PropertiesEvent::WRITE_RESULT ||
                                  outcome->event.kind == PropertiesEvent::HISTORY_WRITE_RESULT;
    outcome->ready = !awaitsDurability;
    // Queued before makeDurable is called, so the order holds and a callback that runs at once
    // finds its outcome in place.
    outcomes.push_back(outcome);
    if (!awaitsDurability) {
        deliverReady();
        return;
    }
    makeDurable([this, token = std::weak_ptr<int>(alive), outcome](std::optional<PropertiesFailure> failure) {
        if (!token.lock()) {
            return;
        }
        if (failure) {
            // The statement succeeded but its result could not be kept, so the success event is
            // replaced by an error with the same data.
            outcome->event = {PropertiesEvent::ERROR, outcome->event.data,
                              "Cannot keep \"" + outcome->event.data.name + "\" in " + file.string() + ": " +
                                  failure->reason,
                              failure->fault};
        }
        outcome->ready = true;
        deliverReady();
    });
}

void InlinePropertiesWorker::deliverReady() {
    // Stops at the first outcome still waiting: for a write followed by a read, the read is ready
    // first but is held back, and both go out, write first, when the write's callback arrives.
    while (!outcomes.empty() && outcomes.front()->ready) {
        PropertiesEvent event = std::move(outcomes.front()->event);
        outcomes.pop_front();
        deliver(std::move(event));
    }
}

}  // namespace qs

#pragma once

#include "properties/properties_event.h"
#include "properties/properties_listeners.h"
#include "properties/properties_worker.h"
#include "properties/thread_properties_worker.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qs {

// The key/value store of the application: text values under text names in
// "properties.db" in the storage directory. Requests return at once; a worker
// thread does the SQLite work and every outcome is handed, in the order the
// requests were made, to the executor, which runs it on the event thread (the
// event loop's post). The file is opened on the first request; the store is
// ready once the opening's outcome reached the event thread. Every public
// operation is for the event thread.
class PropertiesHolder {
public:
    using Executor = std::function<void(std::function<void()>)>;
    using Listener = PropertiesListeners::Listener;

    // The executor is called from the worker's thread and must be safe
    // there; the worker does the SQLite work (by default on a thread of its own).
    PropertiesHolder(const std::filesystem::path& storageDirectory, Executor postToEventThread,
                     const PropertiesWorker::Factory& makeWorker = ThreadPropertiesWorker::factory());
    PropertiesHolder(const PropertiesHolder&) = delete;
    PropertiesHolder& operator=(const PropertiesHolder&) = delete;
    ~PropertiesHolder();

    // One READ_RESULT, or an ERROR.
    void getValue(const std::string& name);
    // One WRITE_RESULT once the value is committed, or an ERROR.
    void setValue(const std::string& name, const std::string& value);
    // The game history, in the same file: one HISTORY_WRITE_RESULT once the
    // round is committed, one HISTORY_READ_RESULT with every round kept; or an ERROR.
    void writeRound(const HistoryRow& round);
    void readHistory();

    // Returns an id for removeEventListener. Subscribe before requesting: an
    // outcome goes to the listeners present when it is delivered.
    int addEventListener(PropertiesEvent::Kind kind, Listener listener);
    void removeEventListener(int id);

    // Completes every request made so far, writes included, then stops the
    // worker. Their outcomes are still handed to the executor; later requests
    // are answered with an ERROR. The destructor calls it.
    void finish();

    bool isInit() const { return side->state == State::Ready; }
    const std::filesystem::path& databasePath() const { return path; }

private:
    using Request = PropertiesWorker::Request;
    enum class State { NotOpen, Opening, Ready, Failed, Closed };

    // What the event thread keeps; shared with the tasks handed to the
    // executor, which may run after the store is gone.
    struct EventSide {
        PropertiesListeners listeners;
        State state = State::NotOpen;
        std::vector<Request> waiting;  // requests made while opening
        PropertiesFailure failure;     // why the file cannot be used
    };

    void request(Request next);
    void wait(Request next);
    void refuse(PropertiesData data, PropertiesFailure reason);
    static void onOpened(EventSide& side, PropertiesWorker& worker, std::optional<PropertiesFailure> failure);
    void post(std::weak_ptr<EventSide> target, std::function<void(EventSide&)> task);

    const std::filesystem::path path;
    const Executor executor;
    const std::shared_ptr<EventSide> side = std::make_shared<EventSide>();
    std::unique_ptr<PropertiesWorker> worker;
};

}  // namespace qs

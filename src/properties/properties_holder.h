#pragma once

#include "properties/properties_database.h"
#include "properties/properties_event.h"
#include "properties/properties_listeners.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qs {

// The key/value store of the application: text values under text names in
// "properties.db" in the storage directory. Requests return at once; one
// worker thread does the SQLite work and every outcome is handed, in the
// order the requests were made, to the executor, which runs it on the event
// thread (the event loop's post). The file is opened on the first request.
// Every public operation is for the event thread.
class PropertiesHolder {
public:
    using Executor = std::function<void(std::function<void()>)>;
    using Listener = PropertiesListeners::Listener;

    // The executor is called from the worker thread and must be safe there.
    PropertiesHolder(const std::filesystem::path& storageDirectory, Executor postToEventThread);
    PropertiesHolder(const PropertiesHolder&) = delete;
    PropertiesHolder& operator=(const PropertiesHolder&) = delete;
    ~PropertiesHolder();

    // One READ_RESULT, or an ERROR.
    void getValue(const std::string& name);
    // One WRITE_RESULT once the value is committed, or an ERROR.
    void setValue(const std::string& name, const std::string& value);

    // Returns an id for removeEventListener. Subscribe before requesting: an
    // outcome goes to the listeners present when it is delivered.
    int addEventListener(PropertiesEvent::Kind kind, Listener listener);
    void removeEventListener(int id);

    // Completes every request made so far, writes included, then stops the
    // worker. Their outcomes are still handed to the executor; later requests
    // are answered with an ERROR. The destructor calls it.
    void finish();

    const std::filesystem::path& databasePath() const { return path; }

private:
    struct Request {
        PropertiesEvent::Kind kind;  // READ_RESULT or WRITE_RESULT
        PropertiesData data;
    };

    void request(Request next);
    void work();
    void openDatabase();
    PropertiesEvent serve(const Request& next);
    void deliver(PropertiesEvent event);

    const std::filesystem::path path;
    const Executor post;
    // Shared with the tasks handed to the executor, which may outlive the store.
    const std::shared_ptr<PropertiesListeners> listeners = std::make_shared<PropertiesListeners>();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;  // not yet served
    bool opened = false;        // the opening was tried (worker sets it)
    bool stopping = false;

    // Worker only.
    PropertiesDatabase database;
    std::optional<std::string> openFailure;  // why the file cannot be used
    std::thread worker;
};

}  // namespace qs

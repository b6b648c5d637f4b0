#pragma once

#include "properties/properties_database.h"
#include "properties/properties_event.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qs {

// The thread that does the store's SQLite work: it opens the file when asked
// and then serves requests one at a time, in the order they were submitted.
class PropertiesWorker {
public:
    struct Request {
        PropertiesEvent::Kind kind;  // the result kind it asks for
        PropertiesData data;
        HistoryRow round{};          // for HISTORY_WRITE_RESULT
    };

    // Both are called on the worker thread: opened once with the reason the
    // file cannot be used (none when it is ready), deliver with the outcome
    // of each request.
    using Opened = std::function<void(std::optional<PropertiesFailure> failure)>;
    using Deliver = std::function<void(PropertiesEvent event)>;

    PropertiesWorker(std::filesystem::path file, Opened opened, Deliver deliver);
    PropertiesWorker(const PropertiesWorker&) = delete;
    PropertiesWorker& operator=(const PropertiesWorker&) = delete;
    ~PropertiesWorker();

    void open();
    // Served after the opening; if the file could not be used, answered with ERROR.
    void submit(Request request);
    // Serves everything submitted so far, then stops the thread.
    void finish();

private:
    void work();
    void openDatabase();
    PropertiesEvent serve(const Request& request);
    PropertiesEvent serveHistory(const Request& request);

    const std::filesystem::path file;
    const Opened opened;
    const Deliver deliver;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    bool openWanted = false;
    bool stopping = false;

    // Worker thread only.
    bool openTried = false;
    PropertiesDatabase database;
    std::optional<PropertiesFailure> openFailure;

    std::thread thread;
};

}  // namespace qs

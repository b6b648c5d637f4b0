#pragma once

#include "properties/properties_database.h"
#include "properties/properties_worker.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qs {

// The store's SQLite work on a thread of its own, so that a commit waiting
// for the disk never holds up the event thread. Opened and Deliver are
// called on that thread.
class ThreadPropertiesWorker : public PropertiesWorker {
public:
    ThreadPropertiesWorker(std::filesystem::path file, Opened opened, Deliver deliver);
    ThreadPropertiesWorker(const ThreadPropertiesWorker&) = delete;
    ThreadPropertiesWorker& operator=(const ThreadPropertiesWorker&) = delete;
    ~ThreadPropertiesWorker() override;

    static Factory factory();

    void open() override;
    void submit(Request request) override;
    // Serves everything submitted so far, then stops the thread.
    void finish() override;

private:
    void work();
    void openDatabase();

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

/*
 * Keeps all database work on one thread, started by the constructor. The public methods set a flag
 * or queue a request under the mutex and wake work(), which opens the file at most once and serves
 * requests in order. It lets go of the mutex while opening and serving, so callers can submit
 * meanwhile.
 */
#include "properties/thread_properties_worker.h"

#include <utility>

#include "properties/database_requests.h"

namespace qs {

ThreadPropertiesWorker::ThreadPropertiesWorker(std::filesystem::path databaseFile, Opened onOpened, Deliver onOutcome)
    : file(std::move(databaseFile)), opened(std::move(onOpened)), deliver(std::move(onOutcome)) {
    thread = std::thread([this] { work(); });
}

ThreadPropertiesWorker::~ThreadPropertiesWorker() { finish(); }

PropertiesWorker::Factory ThreadPropertiesWorker::factory() {
    return [](std::filesystem::path file, Opened opened, Deliver deliver) {
        return std::make_unique<ThreadPropertiesWorker>(std::move(file), std::move(opened), std::move(deliver));
    };
}

void ThreadPropertiesWorker::open() {
    {
        const std::lock_guard lock(mutex);
        openWanted = true;
    }
    wake.notify_one();
}

void ThreadPropertiesWorker::submit(Request request) {
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(request));
    }
    wake.notify_one();
}

void ThreadPropertiesWorker::finish() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    // After an earlier finish() there is nothing left to join, so the destructor may call it
    // again.
    if (thread.joinable()) {
        thread.join();
    }
}

void ThreadPropertiesWorker::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty() || (openWanted && !openTried); });
        // A queued request brings on the opening even if open() was never called.
        if (!openTried && (openWanted || !queue.empty())) {
            lock.unlock();
            openDatabase();
            lock.lock();
            continue;
        }
        // With nothing to open, an empty queue here can only mean stopping; whatever was still
        // queued has been served by then.
        if (queue.empty()) {
            database.close();
            return;
        }
        const Request request = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        deliver(serveRequest(database, openFailure, request));
        lock.lock();
    }
}

void ThreadPropertiesWorker::openDatabase() {
    // Set whatever the result, so a failed opening is not tried again.
    openTried = true;
    openFailure = openDatabaseReporting(database, file);
    opened(openFailure);
}

}  // namespace qs

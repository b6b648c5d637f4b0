/*
 * Opens a database file and answers requests from a queue on a thread that starts with the object.
 * The public calls change openWanted, queue or stopping under the mutex and wake that thread;
 * work() then opens the file and passes requests to serve() one by one. The database and its
 * opening state are used by the thread alone, so they are touched without the lock.
 */
#include "properties/properties_worker.h"

#include <iostream>
#include <utility>

namespace qs {

PropertiesWorker::PropertiesWorker(std::filesystem::path databaseFile, Opened onOpened, Deliver onOutcome)
    : file(std::move(databaseFile)), opened(std::move(onOpened)), deliver(std::move(onOutcome)) {
    // Started last, since work() uses the file and both callbacks.
    thread = std::thread([this] { work(); });
}

PropertiesWorker::~PropertiesWorker() { finish(); }

void PropertiesWorker::open() {
    {
        const std::lock_guard lock(mutex);
        openWanted = true;
    }
    wake.notify_one();
}

void PropertiesWorker::submit(Request request) {
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(request));
    }
    wake.notify_one();
}

// Must not be called from opened or deliver: they run on the worker thread, which would then join
// itself. A second call, such as the destructor's, finds the thread no longer joinable and
// returns.
void PropertiesWorker::finish() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) {
        thread.join();
    }
}

void PropertiesWorker::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty() || (openWanted && !openTried); });
        // A queued request brings about the opening even when open() was not called; stopping with
        // an empty queue does not. The state may change while the lock is off, hence the fresh
        // wait.
        if (!openTried && (openWanted || !queue.empty())) {
            lock.unlock();
            openDatabase();
            lock.lock();
            continue;
        }
        // An empty queue here means stopping, so what was queued is served before the thread ends.
        if (queue.empty()) {
            return;
        }
        const Request request = std::move(queue.front());
        queue.pop_front();
        // The callback runs unlocked, so it may call submit() without a deadlock.
        lock.unlock();
        deliver(serve(request));
        lock.lock();
    }
}

void PropertiesWorker::openDatabase() {
    // Set before the attempt, so a failed opening is not tried again and its reason answers each
    // later request.
    openTried = true;
    std::cerr << file.string() << std::endl;
    openFailure = database.open(file);
    if (openFailure) {
        std::cerr << openFailure->reason << std::endl;
    } else {
        std::cerr << "Database is opened" << std::endl;
    }
    opened(openFailure);
}

PropertiesEvent PropertiesWorker::serve(const Request& request) {
    if (openFailure) {
        return {PropertiesEvent::ERROR, request.data, openFailure->reason, openFailure->diskFull};
    }
    if (request.kind == PropertiesEvent::HISTORY_READ_RESULT || request.kind == PropertiesEvent::HISTORY_WRITE_RESULT) {
        return serveHistory(request);
    }
    const bool isRead = request.kind == PropertiesEvent::READ_RESULT;
    // A write needs a value in its request: it is dereferenced unchecked.
    const PropertiesDatabase::Answer answer =
        isRead ? database.read(request.data.name) : database.write(request.data.name, *request.data.value);
    if (!answer.error.empty()) {
        std::cerr << answer.error << std::endl;
        return {PropertiesEvent::ERROR, request.data, answer.error, answer.diskFull};
    }
    PropertiesData data = request.data;
    // A write is answered with the data it came with; a read gets the value found.
    if (isRead) {
        data.value = answer.value;
    }
    return {request.kind, std::move(data), {}};
}

PropertiesEvent PropertiesWorker::serveHistory(const Request& request) {
    HistoryTable* table = database.history();
    PropertiesEvent event{request.kind, request.data, {}};
    const std::optional<std::string> error =
        !table ? std::optional<std::string>("Cannot use the game history: the database is not open")
        : request.kind == PropertiesEvent::HISTORY_WRITE_RESULT ? table->write(request.round)
                                                                 : table->readAll(event.history);
    // On failure the prepared event is dropped, along with any rows already put in it.
    if (error) {
        std::cerr << *error << std::endl;
        return {PropertiesEvent::ERROR, request.data, *error};
    }
    return event;
}

}  // namespace qs

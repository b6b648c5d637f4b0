#include "properties/properties_holder.h"

#include <iostream>
#include <utility>

namespace qs {

PropertiesHolder::PropertiesHolder(const std::filesystem::path& storageDirectory, Executor postToEventThread)
    : path(std::filesystem::absolute(storageDirectory / "properties.db")), post(std::move(postToEventThread)) {
    worker = std::thread([this] { work(); });
}

PropertiesHolder::~PropertiesHolder() { finish(); }

void PropertiesHolder::getValue(const std::string& name) { request({PropertiesEvent::READ_RESULT, {name, {}}}); }

void PropertiesHolder::setValue(const std::string& name, const std::string& value) {
    request({PropertiesEvent::WRITE_RESULT, {name, value}});
}

int PropertiesHolder::addEventListener(PropertiesEvent::Kind kind, Listener listener) {
    return listeners->add(kind, std::move(listener));
}

void PropertiesHolder::removeEventListener(int id) { listeners->remove(id); }

void PropertiesHolder::request(Request next) {
    std::unique_lock lock(mutex);
    if (stopping) {
        lock.unlock();
        deliver({PropertiesEvent::ERROR, std::move(next.data), "The store of " + path.string() + " is closed"});
        return;
    }
    // While the file is being opened a request replaces the one just before
    // it when both are of the same kind and name: only the latest value
    // matters and it gets one answer. Anything else waits and is served in
    // order, so no write of another name is lost and no read is overtaken.
    if (!opened && !queue.empty() && queue.back().kind == next.kind && queue.back().data.name == next.data.name) {
        queue.back() = std::move(next);
        return;
    }
    queue.push_back(std::move(next));
    wake.notify_one();
}

void PropertiesHolder::finish() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (worker.joinable()) {
        worker.join();
    }
}

void PropertiesHolder::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) {
            return;
        }
        if (!opened) {
            lock.unlock();
            openDatabase();
            lock.lock();
            opened = true;
        }
        const Request next = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        deliver(serve(next));
        lock.lock();
    }
}

void PropertiesHolder::openDatabase() {
    std::cerr << path.string() << std::endl;
    openFailure = database.open(path);
    if (!openFailure) {
        std::cerr << "Database is opened" << std::endl;
    }
}

PropertiesEvent PropertiesHolder::serve(const Request& next) {
    if (openFailure) {
        return {PropertiesEvent::ERROR, next.data, *openFailure};
    }
    const PropertiesDatabase::Answer answer = next.kind == PropertiesEvent::READ_RESULT
                                                  ? database.read(next.data.name)
                                                  : database.write(next.data.name, *next.data.value);
    if (!answer.error.empty()) {
        return {PropertiesEvent::ERROR, next.data, answer.error};
    }
    PropertiesData data = next.data;
    if (next.kind == PropertiesEvent::READ_RESULT) {
        data.value = answer.value;
    }
    return {next.kind, std::move(data), {}};
}

void PropertiesHolder::deliver(PropertiesEvent event) {
    if (event.kind == PropertiesEvent::ERROR) {
        std::cerr << event.error << std::endl;
    }
    post([weakListeners = std::weak_ptr(listeners), event = std::move(event)] {
        if (const auto alive = weakListeners.lock()) {
            alive->dispatch(event);
        }
    });
}

}  // namespace qs

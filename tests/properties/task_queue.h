#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace qs {

// Stands in for the event thread: tasks posted from any thread wait here
// until the test runs them on its own thread.
class TaskQueue {
public:
    std::function<void(std::function<void()>)> executor() {
        return [this](std::function<void()> task) {
            {
                const std::lock_guard lock(mutex);
                tasks.push_back(std::move(task));
            }
            posted.notify_one();
        };
    }

    // Runs tasks as they come until done() holds; false if none came for a
    // long while (a hung worker), so a broken store fails instead of hanging.
    bool runUntil(const std::function<bool()>& done) {
        while (!done()) {
            std::unique_lock lock(mutex);
            if (!posted.wait_for(lock, std::chrono::seconds(20), [this] { return !tasks.empty(); })) {
                return false;
            }
            runFront(lock);
        }
        return true;
    }

    // Runs what has been posted so far, and what those tasks post.
    void runAll() {
        std::unique_lock lock(mutex);
        while (!tasks.empty()) {
            runFront(lock);
            lock.lock();
        }
    }

private:
    void runFront(std::unique_lock<std::mutex>& lock) {
        const std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
    }

    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> tasks;
};

}  // namespace qs

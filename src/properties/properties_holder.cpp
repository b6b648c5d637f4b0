/*
 * Takes requests for stored values on the event thread, passes them to a worker and gives the
 * outcomes to listeners. The first request starts the opening; until its outcome arrives, requests
 * are kept in a list, and afterwards they go straight to the worker or are answered with an error.
 * The state, the list and the listeners live in a shared EventSide, which is touched on the event
 * thread. What the worker reports goes through post(), which drops it once the store is gone.
 */
#include "properties/properties_holder.h"

#include <utility>

namespace qs {

// The path is made absolute so that a later change of the working directory does not move the
// file. The worker is built last, after the path, executor and side that its callbacks use.
PropertiesHolder::PropertiesHolder(const std::filesystem::path& storageDirectory, Executor postToEventThread,
                                   const PropertiesWorker::Factory& makeWorker)
    : path(std::filesystem::absolute(storageDirectory / "properties.db")),
      executor(std::move(postToEventThread)),
      worker(makeWorker(
          path,
          [this](std::optional<PropertiesFailure> failure) {
              // Using `this` and the worker here relies on post(): the task runs only while the
              // EventSide exists.
              post(side, [this, failure = std::move(failure)](EventSide& target) {
                  onOpened(target, *worker, failure);
              });
          },
          [this](PropertiesEvent event) {
              post(side, [event = std::move(event)](EventSide& target) { target.listeners.dispatch(event); });
          })) {}

PropertiesHolder::~PropertiesHolder() { finish(); }

void PropertiesHolder::getValue(const std::string& name) { request({PropertiesEvent::READ_RESULT, {name, {}}}); }

void PropertiesHolder::setValue(const std::string& name, const std::string& value) {
    request({PropertiesEvent::WRITE_RESULT, {name, value}});
}

void PropertiesHolder::writeRound(const HistoryRow& round) {
    request({PropertiesEvent::HISTORY_WRITE_RESULT, {PropertiesData::historyName, {}}, round});
}

void PropertiesHolder::readHistory() {
    request({PropertiesEvent::HISTORY_READ_RESULT, {PropertiesData::historyName, {}}});
}

int PropertiesHolder::addEventListener(PropertiesEvent::Kind kind, Listener listener) {
    return side->listeners.add(kind, std::move(listener));
}

void PropertiesHolder::removeEventListener(int id) { side->listeners.remove(id); }

void PropertiesHolder::request(Request next) {
    switch (side->state) {
    case State::NotOpen:
        // Set before the outcome can arrive, because onOpened() ignores an outcome in other
        // states.
        side->state = State::Opening;
        worker->open();
        wait(std::move(next));
        break;
    case State::Opening: wait(std::move(next)); break;
    case State::Ready: worker->submit(std::move(next)); break;
    // A failed opening is final for this object: later requests get the same reason and the file
    // is not tried again.
    case State::Failed: refuse(std::move(next.data), side->failure); break;
    case State::Closed: refuse(std::move(next.data), {"The store of " + path.string() + " is closed"}); break;
    }
}

void PropertiesHolder::wait(Request next) {
    // A request replaces the one just before it when both are of the same
    // kind and name: only the latest value matters and it gets one answer.
    // Anything else waits and is served in order, so no write of another name
    // is lost and no read is overtaken.
    std::vector<Request>& waiting = side->waiting;
    // Rounds of the history are each their own and never replace one another.
    const bool replaces = !waiting.empty() && next.kind != PropertiesEvent::HISTORY_WRITE_RESULT &&
                          waiting.back().kind == next.kind && waiting.back().data.name == next.data.name;
    // For example, writes of "a" as 1 and then 2, a read of "a" and a write of "a" as 3 leave
    // three requests: write 2, read, write 3. The read keeps the last write from replacing the
    // earlier one.
    if (replaces) {
        waiting.back() = std::move(next);
    } else {
        waiting.push_back(std::move(next));
    }
}

void PropertiesHolder::refuse(PropertiesData data, PropertiesFailure reason) {
    PropertiesEvent event{PropertiesEvent::ERROR, std::move(data), std::move(reason.reason), reason.fault};
    // Posted rather than dispatched here, so a refusal takes the same way to the listeners as the
    // worker's outcomes.
    post(side, [event = std::move(event)](EventSide& target) { target.listeners.dispatch(event); });
}

void PropertiesHolder::onOpened(EventSide& side, PropertiesWorker& worker, std::optional<PropertiesFailure> failure) {
    if (side.state != State::Opening) {
        return;  // finished meanwhile: the worker served the waiting requests itself
    }
    // The list is taken out and the state changed before listeners run, as a listener may make a
    // new request; that one then meets the new state and cannot disturb the loop.
    std::vector<Request> waiting = std::exchange(side.waiting, {});
    if (failure) {
        side.state = State::Failed;
        side.failure = *failure;
        for (Request& request : waiting) {
            side.listeners.dispatch({PropertiesEvent::ERROR, std::move(request.data), failure->reason, failure->fault});
        }
        return;
    }
    side.state = State::Ready;
    for (Request& request : waiting) {
        worker.submit(std::move(request));
    }
}

void PropertiesHolder::finish() {
    if (side->state == State::Closed) {
        return;
    }
    // Handed over before worker->finish(), so that requests still waiting for the opening are
    // completed too.
    for (Request& request : std::exchange(side->waiting, {})) {
        worker->submit(std::move(request));
    }
    side->state = State::Closed;
    worker->finish();
}

// Called from the worker's side as well, so it touches nothing of the EventSide itself. Holding it
// weakly lets the store go while tasks are queued; the lock keeps it alive while a task runs, even
// if a listener destroys the store.
void PropertiesHolder::post(std::weak_ptr<EventSide> target, std::function<void(EventSide&)> task) {
    executor([target = std::move(target), task = std::move(task)] {
        if (const std::shared_ptr<EventSide> alive = target.lock()) {
            task(*alive);
        }
    });
}

}  // namespace qs

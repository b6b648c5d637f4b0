/*
 * Hands saves to the page's script and returns each outcome to its caller. persist keeps the
 * callback in `pending` and gives the script only its id; the script brings the id back, and a
 * posted task looks the callback up and runs it. Whether the browser keeps the data is told
 * separately and stored at once.
 */
#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include <utility>

namespace qs {

namespace {

BrowserStorage* instance = nullptr;  // one data directory per page

EM_JS(void, startPersist, (const char* directory, int id), {
    Module.qsStorage.persist(UTF8ToString(directory), id);
});

EM_JS(void, askWhetherKept, (), { Module.qsStorage.started(); });

}  // namespace

BrowserStorage::BrowserStorage(EventLoop& eventLoop) : loop(eventLoop) {
    // Set before the script is asked, so that an answer given during the call already finds the
    // object.
    instance = this;
    askWhetherKept();
}

BrowserStorage::~BrowserStorage() {
    if (instance == this) {
        instance = nullptr;
    }
}

void BrowserStorage::persist(Done done) {
    const int id = nextId++;
    pending.emplace(id, std::move(done));
    startPersist(directory, id);
}

void BrowserStorage::finished(int id, const char* failure, bool quotaExceeded) {
    if (!instance) {
        return;
    }
    std::optional<Failure> reason;
    if (failure) {
        reason = Failure{failure, quotaExceeded};
    }
    // IndexedDB answers outside the loop's turn: the outcome waits its turn
    // like every other event.
    instance->loop.post([id, reason = std::move(reason)] {
        if (!instance) {
            return;
        }
        auto found = instance->pending.find(id);
        // An id answered twice is found only the first time, so its callback runs once.
        if (found == instance->pending.end()) {
            return;
        }
        // Taken out of the map before it runs, so the callback can call persist again without
        // disturbing this entry.
        Done done = std::move(found->second);
        instance->pending.erase(found);
        done(reason);
    });
}

void BrowserStorage::learntKeeping(Keeping keeping) {
    if (instance) {
        instance->keptNow = keeping;
    }
}

}  // namespace qs

extern "C" EMSCRIPTEN_KEEPALIVE void qs_storage_kept(int keeping) {
    using Keeping = qs::BrowserStorage::Keeping;
    qs::BrowserStorage::learntKeeping(keeping == 1 ? Keeping::kept : keeping == 2 ? Keeping::mayBeCleared
                                                                                   : Keeping::unknown);
}

extern "C" EMSCRIPTEN_KEEPALIVE void qs_storage_persisted(int id, const char* failure, int quotaExceeded) {
    qs::BrowserStorage::finished(id, failure, quotaExceeded != 0);
}

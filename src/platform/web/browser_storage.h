#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/event_loop.h"

namespace qs {

// The game's data directory in the browser. The program sees an ordinary
// folder in memory; the page filled it from the browser's IndexedDB before
// the program started (browser_storage.js, which also holds the lock that
// keeps a second tab of the game out). persist() writes the whole folder
// back in one IndexedDB transaction, so what is stored is always one moment
// of the folder, never half of a change: a tab closed or killed mid-write
// keeps the folder as the last completed persist left it. The page asks the
// browser to keep the folder for good after the player's first save and
// says whether it does (keeping()).
class BrowserStorage {
public:
    static constexpr const char* directory = "/data";  // where the folder is mounted

    // Whether the browser keeps the folder when it runs short of room.
    enum class Keeping { unknown, kept, mayBeCleared };

    struct Failure {
        std::string reason;
        bool quotaExceeded = false;  // the browser gives this page no more room
    };
    using Done = std::function<void(std::optional<Failure> failure)>;

    explicit BrowserStorage(EventLoop& loop);  // the loop must outlive this
    ~BrowserStorage();
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;

    // Copies the folder as it is now into IndexedDB; done runs on the event
    // loop once the transaction has committed, with the reason if it failed.
    void persist(Done done);

    Keeping keeping() const { return keptNow; }

    // Called by the page's script when a persist ended (failure null if it
    // committed).
    static void finished(int id, const char* failure, bool quotaExceeded);
    // Called by the page's script when it learnt whether the folder is kept.
    static void learntKeeping(Keeping keeping);

private:
    EventLoop& loop;
    std::map<int, Done> pending;
    int nextId = 1;
    Keeping keptNow = Keeping::unknown;
};

}  // namespace qs

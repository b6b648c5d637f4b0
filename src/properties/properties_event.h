#pragma once

#include <optional>
#include <string>
#include <vector>

#include "properties/history_row.h"

namespace qs {

// Why the store's file, or a request on it, failed.
enum class PropertiesFault {
    unusable,  // the file cannot be read or written here: a folder missing or read-only, a file that is
               // read-only or not a regular file, an error of the disk
    damaged,   // the file itself is damaged, no database, or another program's: only moving it away starts anew
    diskFull,  // the disk (or the user's share of it) has no room for what was to be written
    inUse,     // another game keeps its save in this very file, reached through a link from another folder
};

// What a request to the store asked for and, for a read, what was found.
struct PropertiesData {
    static constexpr const char* historyName = "history";  // the name of the history's requests

    std::string name;
    std::optional<std::string> value;  // none: a read found no row
};

// The outcome of one request to PropertiesHolder, delivered on the event thread.
struct PropertiesEvent {
    enum Kind {
        READ_RESULT,   // a read finished; data.value is none when nothing is stored
        WRITE_RESULT,  // a write is committed to the file
        ERROR,         // the request failed; no result follows for it
        HISTORY_READ_RESULT,   // the game history was read: `history` holds it, newest first
        HISTORY_WRITE_RESULT,  // a round of the game history is committed to the file
    };

    Kind kind = READ_RESULT;
    PropertiesData data;  // of the request this event answers
    std::string error;    // for ERROR: the reason, naming the database file
    PropertiesFault fault = PropertiesFault::unusable;  // for ERROR
    std::vector<HistoryRow> history{};  // for HISTORY_READ_RESULT
};

// Why the store's file cannot be used.
struct PropertiesFailure {
    std::string reason;  // names the database file
    PropertiesFault fault = PropertiesFault::unusable;
};

}  // namespace qs

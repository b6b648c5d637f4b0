#pragma once

#include <optional>
#include <string>
#include <vector>

#include "properties/history_row.h"

namespace qs {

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
    bool diskFull = false;  // for ERROR: the disk had no room for what was to be written
    std::vector<HistoryRow> history{};  // for HISTORY_READ_RESULT
};

// Why the store's file cannot be used.
struct PropertiesFailure {
    std::string reason;  // names the database file
    bool diskFull = false;
};

}  // namespace qs

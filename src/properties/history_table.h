#pragma once

#include <optional>
#include <string>
#include <vector>

#include "properties/history_row.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qs {

// The table "history" beside "properties" in the same file: the last
// `roundsPerGame` rounds of each game. It is made the first time it is
// used, on a file the store has already checked, and leaves the properties
// table alone. Used from the store's worker thread only.
class HistoryTable {
public:
    static constexpr int roundsPerGame = 50;
    // A round's screens as text, at most: some thousand screens, far more
    // than a round's free games and retriggers can play.
    static constexpr int maxScreensLength = 64 * 1024;

    explicit HistoryTable(sqlite3* connection);  // the connection outlives this
    ~HistoryTable();
    HistoryTable(const HistoryTable&) = delete;
    HistoryTable& operator=(const HistoryTable&) = delete;

    // Writes a round (a round already kept under its id is replaced) and
    // drops its game's rounds beyond the latest roundsPerGame; the reason on failure.
    std::optional<std::string> write(const HistoryRow& row);
    // The latest roundsPerGame rounds of each game, newest first, whatever
    // else the file holds; a round's screens longer than maxScreensLength
    // read as none. The reason on failure.
    std::optional<std::string> readAll(std::vector<HistoryRow>& rows);

private:
    std::optional<std::string> prepare();
    std::optional<std::string> failure(const std::string& doing) const;

    sqlite3* connection;
    sqlite3_stmt* replaceStatement = nullptr;
    sqlite3_stmt* trimStatement = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
};

}  // namespace qs

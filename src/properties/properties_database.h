#pragma once

#include "properties/database_file.h"
#include "properties/properties_event.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

#include "properties/history_table.h"

namespace qs {

// The SQLite file behind the store: one table "properties" of text names and
// values. Used from one thread at a time (the store's worker).
class PropertiesDatabase {
public:
    struct Answer {
        std::optional<std::string> value;  // what a read found
        std::string error;                 // empty on success
        PropertiesFault fault = PropertiesFault::unusable;  // with an error
    };

    // How commits reach the file: through a write-ahead log beside it (fast
    // commits on a disk), or a rollback journal that is gone after each
    // commit (the database is then one file between commits).
    enum class Journal { writeAhead, rollback };

    PropertiesDatabase() = default;
    PropertiesDatabase(const PropertiesDatabase&) = delete;
    PropertiesDatabase& operator=(const PropertiesDatabase&) = delete;
    ~PropertiesDatabase();

    // Opens or creates the file and makes it ready; returns the reason on
    // failure. Anything there that is no regular file (the database or a
    // side file) is refused before it is opened. An existing file is locked
    // (DatabaseFileLock) and checked on a read-only connection: one that is
    // damaged, not a database, another program's database, or whose table
    // "properties" lacks a unique "name" (each write would add a row and
    // reads would find the oldest) is refused exactly as it was, without
    // the side files the look made. A file left with a journal to roll back
    // (a process killed while writing it) is checked on a copy that rolls it
    // back, and only then opened to write, which rolls the file itself back.
    // Whether the file can be written is found by writing to it.
    std::optional<PropertiesFailure> open(const std::filesystem::path& file, Journal journal = Journal::writeAhead);

    Answer read(const std::string& name);
    Answer write(const std::string& name, const std::string& value);
    // The game history's table in the same file; null while the file is not open.
    HistoryTable* history();
    // Closes the file and lets go of its lock; open() may open it again.
    void close();

private:
    std::optional<PropertiesFailure> checkExisting(const std::filesystem::path& file);
    std::optional<PropertiesFailure> checkOpened(const std::filesystem::path& file, int flags, bool& rollbackNeeded);
    std::optional<PropertiesFailure> checkRolledBackCopy(const std::filesystem::path& file);
    std::optional<PropertiesFailure> check();
    std::optional<PropertiesFailure> openForWriting(Journal journal);
    std::optional<PropertiesFailure> prepare(Journal journal);
    std::optional<PropertiesFailure> probeWrite();
    std::optional<PropertiesFailure> execute(const char* statement);
    std::optional<PropertiesFailure> expectSingleText(const char* statement, const char* expected,
                                                      PropertiesFault otherAnswer);
    std::optional<PropertiesFailure> refusal(const std::string& why) const;
    std::vector<std::string> texts(const std::string& statement, const std::string& parameter);
    PropertiesFailure failure(const std::string& doing) const;
    void closeConnection();

    std::string path;
    sqlite3* connection = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* replaceStatement = nullptr;
    std::unique_ptr<HistoryTable> historyTable;  // made on first use
    DatabaseFileLock fileLock;  // let go after the connection
};

}  // namespace qs

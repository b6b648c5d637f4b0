#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "properties/properties_event.h"

namespace qs {

// What lies at the database's path and beside it, seen before SQLite opens
// anything there. Used from the store's worker thread.

// The files SQLite keeps beside a database: its write-ahead log and the
// log's index, and the rollback journal.
inline constexpr std::array<const char*, 3> databaseSideSuffixes{"-wal", "-shm", "-journal"};

// Refuses, before anything opens them, a database or side file that is
// there but is no regular file (a FIFO would hang the opening for good, a
// device or a folder cannot hold the save); a symbolic link counts as what
// it leads to. `shownPath` names the database in the reason.
std::optional<PropertiesFailure> refuseIrregularFiles(const std::filesystem::path& file,
                                                      const std::string& shownPath);

// Which side files were there, so that those a read-only look made (SQLite
// makes the log and its index for a reader that finds the file in that
// mode) can be taken away again when the file is refused.
struct SideFiles {
    std::array<bool, databaseSideSuffixes.size()> present{};
};
SideFiles sideFilesOf(const std::filesystem::path& file);
// Removes the side files that were not there in `before`, but only a log
// without content (a reader writes none) and an index, never a journal.
void removeSideFilesMadeSince(const std::filesystem::path& file, const SideFiles& before);

// The database and its rollback journal copied into a fresh folder of the
// system's temporary folder, removed with it: a copy can be opened to read
// and write, which rolls the journal back, without touching the original.
class DatabaseCopy {
public:
    explicit DatabaseCopy(const std::filesystem::path& file);  // throws std::filesystem::filesystem_error
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    const std::filesystem::path& file() const { return copied; }

private:
    std::filesystem::path folder;
    std::filesystem::path copied;
};

// An exclusive lock on the database file itself (the file it is, through
// whatever link or folder it is reached), held while the object lives: a
// second game reaching the same file from another data folder is refused
// while the first runs. The system lets go when the process ends. SQLite's
// own locks are of another kind and do not meet this one.
class DatabaseFileLock {
public:
    DatabaseFileLock() = default;
    ~DatabaseFileLock() { release(); }
    DatabaseFileLock(const DatabaseFileLock&) = delete;
    DatabaseFileLock& operator=(const DatabaseFileLock&) = delete;

    // Locks the existing file; a failure (inUse when another holds it) names `shownPath`.
    std::optional<PropertiesFailure> take(const std::filesystem::path& file, const std::string& shownPath);
    // Let go only once every SQLite connection to the file is closed: closing
    // a descriptor of a file drops all the locks SQLite holds on it.
    void release();

private:
    int descriptor = -1;
};

}  // namespace qs

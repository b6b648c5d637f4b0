#pragma once

#include <filesystem>
#include <stdexcept>

namespace qs {

// Another process holds the lock: the game already runs on this directory.
class DataDirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An exclusive lock on the data directory, held for the life of the object:
// one process at a time keeps its saved game there, since two would each hold
// a balance and the last to write would win. The lock is taken on the
// directory itself, so taking it creates and writes nothing, and the system
// lets go of it when the process ends, however it ends.
class DataDirectoryLock {
public:
    // DataDirectoryInUse when another process holds it; std::system_error
    // naming the directory when it cannot be opened or locked at all.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace qs

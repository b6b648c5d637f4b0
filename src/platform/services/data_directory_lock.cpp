/*
 * Takes an exclusive flock on the directory's own descriptor and keeps that descriptor open for as
 * long as the object lives.
 */
#include "platform/services/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace qs {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open the data directory " + directory.string());
    }
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of blocking until
    // the holder ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may overwrite errno before it is tested below.
        const int error = errno;
        ::close(descriptor);
        descriptor = -1;
        if (error == EWOULDBLOCK) {
            throw DataDirectoryInUse("the game is already running on the data directory " + directory.string());
        }
        throw std::system_error(error, std::generic_category(), "Cannot lock the data directory " + directory.string());
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor >= 0) {
        ::close(descriptor);  // closing lets go of the lock
    }
}

}  // namespace qs

/*
 * Looks after the paths around a database file without making any SQLite call. The side file
 * functions work by appending each known suffix to the database's path; sideFilesOf() has to run
 * before the read-only look whose traces removeSideFilesMadeSince() later clears, since only the
 * difference between the two moments is removed. DatabaseCopy owns a temporary folder for its
 * lifetime, and DatabaseFileLock owns a descriptor whose closing gives up the lock.
 */
#include "properties/database_file.h"

#include "runtime/regular_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace qs {

namespace {

std::filesystem::path sideFile(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

}  // namespace

std::optional<PropertiesFailure> refuseIrregularFiles(const std::filesystem::path& file,
                                                      const std::string& shownPath) {
    std::optional<std::string> reason;
    if (const std::optional<std::string> kind = irregularFileKind(file)) {
        reason = "it is " + *kind + ", not a file";
    }
    for (const char* suffix : databaseSideSuffixes) {
        const std::filesystem::path side = sideFile(file, suffix);
        // Once a reason is found the remaining suffixes are not examined, so the first irregular
        // file is the one reported, the database itself before its side files.
        if (const std::optional<std::string> kind = reason ? std::nullopt : irregularFileKind(side)) {
            reason = side.string() + " is " + *kind + ", not a file";
        }
    }
    if (!reason) {
        return std::nullopt;
    }
    return PropertiesFailure{"Cannot open the database " + shownPath + ": " + *reason, PropertiesFault::unusable};
}

SideFiles sideFilesOf(const std::filesystem::path& file) {
    SideFiles found;
    for (std::size_t i = 0; i < databaseSideSuffixes.size(); ++i) {
        std::error_code ignored;
        found.present[i] = std::filesystem::exists(sideFile(file, databaseSideSuffixes[i]), ignored);
    }
    return found;
}

void removeSideFilesMadeSince(const std::filesystem::path& file, const SideFiles& before) {
    for (std::size_t i = 0; i < databaseSideSuffixes.size(); ++i) {
        const std::string suffix = databaseSideSuffixes[i];
        const std::filesystem::path side = sideFile(file, databaseSideSuffixes[i]);
        std::error_code error;
        // A journal may hold the only pages that can undo an interrupted transaction, so it stays
        // even if it appeared since.
        if (before.present[i] || suffix == "-journal" || !std::filesystem::exists(side, error)) {
            continue;
        }
        // When the size cannot be read, file_size returns the largest value, not zero, so a log in
        // doubt is kept too.
        if (suffix == "-wal" && std::filesystem::file_size(side, error) != 0) {
            continue;  // not a reader's: leave it whole
        }
        std::filesystem::remove(side, error);
    }
}

DatabaseCopy::DatabaseCopy(const std::filesystem::path& file) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-check-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real folder
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw std::filesystem::filesystem_error("Cannot make a folder to check a copy in",
                                                std::error_code(errno, std::generic_category()));
    }
    folder = pattern;
    // The copy keeps its file name so that the journal copied beside it still matches: SQLite
    // looks for the database's name plus "-journal".
    copied = folder / file.filename();
    try {
        std::filesystem::copy_file(file, copied);
        std::error_code absent;
        if (std::filesystem::exists(sideFile(file, "-journal"), absent)) {
            std::filesystem::copy_file(sideFile(file, "-journal"), sideFile(copied, "-journal"));
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the folder has to
        // be removed here.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
}

DatabaseCopy::~DatabaseCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::optional<PropertiesFailure> DatabaseFileLock::take(const std::filesystem::path& file,
                                                       const std::string& shownPath) {
    // A lock already held goes first: flock ties it to the open descriptor, so a second opening of
    // the same file would collide with our own lock and look like another game.
    release();
    // Non-blocking, so that a FIFO put there meanwhile cannot hang the opening.
    descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return PropertiesFailure{"Cannot open the database " + shownPath + ": " + std::strerror(errno),
                                 PropertiesFault::unusable};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return std::nullopt;
    }
    // Saved before release(), whose close() may overwrite errno.
    const int error = errno;
    release();
    if (error != EWOULDBLOCK) {
        return std::nullopt;  // a file system without such locks: the data directory's lock is the one left
    }
    return PropertiesFailure{"Quillon Slots is already running on the saved game " + shownPath +
                                 ", reached from another data directory. Only one game at a time may keep its "
                                 "save there: close the other one first.",
                             PropertiesFault::inUse};
}

void DatabaseFileLock::release() {
    if (descriptor >= 0) {
        ::close(descriptor);
        // Makes a repeated release, such as the destructor's, do nothing instead of closing a
        // number the system may have given to another file.
        descriptor = -1;
    }
}

}  // namespace qs

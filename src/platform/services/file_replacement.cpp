/*
 * Writes the contents to a sibling file, flushes and closes it, renames it over the target, then
 * flushes the folder. A step that fails throws through fail(), and replaceFile removes the
 * temporary file for failures up to and including the rename. The order matters: renaming before
 * the flush could leave the target's name on contents that never reached the disk.
 */
#include "platform/services/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace qs {

namespace {

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

[[noreturn]] void fail(const std::string& doing, const std::filesystem::path& file, int error) {
    throw FileReplacementError("Cannot " + doing + " " + file.string() + ": " + std::strerror(error),
                               isDiskFull(error));
}

// Closes the descriptor when the scope ends, unless close() took it first.
class Descriptor {
public:
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int get() const { return fd; }
    // The error of closing, which may be the first to report a failed write.
    int close() {
        // The member becomes -1 before the result is known, so the destructor cannot close the
        // same number again, which might by then belong to another file.
        const int result = ::close(std::exchange(fd, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// write() may take only part of the data: if it takes 4 bytes of 10, the next turn offers the
// remaining 6.
void writeAll(int fd, std::string_view contents, const std::filesystem::path& file) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 sets no errno, so it is reported as ENOSPC and diskFull() answers true.
        if (written <= 0) {
            fail("write", file, written < 0 ? errno : ENOSPC);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void writeTemporary(const std::filesystem::path& temporary, std::string_view contents) {
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        fail("create", temporary, errno);
    }
    writeAll(out.get(), contents, temporary);
    if (::fsync(out.get()) != 0) {
        fail("flush", temporary, errno);
    }
    if (const int error = out.close()) {
        fail("close", temporary, error);
    }
}

void flushFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which here means the current directory.
    Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::fsync(directory.get()) != 0) {
        fail("flush the folder", folder, errno);
    }
}

}  // namespace

void replaceFile(const std::filesystem::path& file, std::string_view contents) {
    // The suffix goes after the whole name, so "a/b.db" gives "a/b.db.tmp" in the same folder, and
    // the rename does not have to move data between folders.
    const std::filesystem::path temporary = file.string() + ".tmp";
    try {
        writeTemporary(temporary, contents);
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            fail("replace", file, errno);
        }
    } catch (const FileReplacementError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    flushFolder(file.parent_path());
}

}  // namespace qs

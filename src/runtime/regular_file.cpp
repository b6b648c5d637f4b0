/*
 * Reads whole data files while refusing what is not a regular file or is too large.
 * readRegularFile opens first and then checks type and size on the open descriptor before it
 * reads; irregularFileKind only looks at the path. Both take their wording from kindOf.
 */
#include "runtime/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qs {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "no regular file";
}


// Closes the descriptor when the scope ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

std::optional<std::string> irregularFileKind(const std::filesystem::path& file) {
    struct stat status {};
    // stat follows symbolic links; when it fails the answer is none, whatever the reason.
    if (::stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return kindOf(status.st_mode);
}

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // Without waiting: opening a named pipe to read waits for a writer.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    struct stat status {};
    // fstat asks about the opened descriptor, so the checks below hold for the very file that is
    // read, even if the path changes meanwhile.
    if (in.fd < 0 || ::fstat(in.fd, &status) != 0) {
        throw RegularFileError(file.string() + " cannot be read: " + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw RegularFileError(file.string() + " is " + kindOf(status.st_mode) + ", not a file");
    }
    // Checked before the buffer is allocated; a file of exactly maxBytes passes.
    if (static_cast<std::size_t>(status.st_size) > maxBytes) {
        throw RegularFileError(file.string() + " is larger than the game ever writes it (" +
                               std::to_string(status.st_size) + " bytes; at most " + std::to_string(maxBytes) + ")");
    }
    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    // read may deliver less than asked, so done marks where the next piece goes.
    while (done < contents.size()) {
        const ssize_t got = ::read(in.fd, contents.data() + done, contents.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw RegularFileError(file.string() + " cannot be read: " + std::strerror(errno));
        }
        if (got == 0) {
            break;  // shorter than it was a moment ago
        }
        done += static_cast<std::size_t>(got);
    }
    // Cuts the zero bytes left over when the file shrank; bytes beyond the size fstat gave are not
    // read.
    contents.resize(done);
    return contents;
}

}  // namespace qs

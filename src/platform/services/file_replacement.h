#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace qs {

// A file could not be replaced; the old one, if any, is left whole.
class FileReplacementError : public std::runtime_error {
public:
    FileReplacementError(const std::string& message, bool diskFull)
        : std::runtime_error(message), full(diskFull) {}
    // The disk (or the user's share of it) has no room left.
    bool diskFull() const { return full; }

private:
    bool full;
};

// Replaces `file` with `contents` so that whatever happens (a full disk, a
// crash, a power cut) the file is afterwards either the old one or the new
// one, whole: the contents go to a temporary file beside it, which is
// written out, checked, flushed to the disk and only then renamed over the
// file, and the folder is flushed so that the rename itself lasts. On failure
// the temporary file is removed and FileReplacementError says why.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace qs

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace qs {

// The data files of the game are input: something other than a regular file
// in their place (a named pipe would hang the reader for good, a device would
// never end) is refused at once, and a file is read only up to a size.

// What lies at `file` when it is no regular file ("a named pipe", "a
// folder"), or none when it is one, or when nothing is there. A symbolic
// link counts as what it leads to.
std::optional<std::string> irregularFileKind(const std::filesystem::path& file);

class RegularFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole of a regular file of at most `maxBytes`; none when there is no
// file. RegularFileError, naming the file, for anything else there, a file
// too large, or one that cannot be read. Never waits on a pipe or a device.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace qs

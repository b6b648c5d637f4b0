/*
 * Checks an installed artwork folder against its list by size alone: the file system is asked for
 * each picture's length and no picture is opened. The walk goes line by line and stops at the
 * first fault, whose text is handed back unchanged; an empty string stands for no fault all the
 * way up.
 */
#include "app/artwork_check.h"

#include <fstream>
#include <sstream>

namespace qs {

namespace {

std::string listedPictureProblem(const std::filesystem::path& folder, std::uintmax_t size,
                                 const std::string& relative) {
    const std::filesystem::path file = folder / relative;
    std::error_code error;
    // The overload with an error code does not throw; whatever makes it fail is told as a missing
    // picture.
    const std::uintmax_t found = std::filesystem::file_size(file, error);
    if (error) {
        return "the picture " + file.string() + " is missing";
    }
    if (found != size) {
        return "the picture " + file.string() + " is damaged (" + std::to_string(found) + " bytes, not " +
               std::to_string(size) + ")";
    }
    return {};
}

}  // namespace

std::string artworkProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "the artwork folder " + folder.string() + " is missing";
    }
    const std::filesystem::path listFile = folder / artworkListName;
    if (!std::filesystem::exists(listFile, error)) {
        return {};
    }
    std::ifstream list(listFile);
    if (!list) {
        return "the artwork list " + listFile.string() + " cannot be read";
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(list, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::uintmax_t size = 0;
        std::string relative;
        // The size is read first, then std::ws skips the gap and getline takes the rest, so a path
        // may hold spaces: "12 a b.svg" gives 12 and "a b.svg". A blank line fails here too and
        // counts as damage.
        if (!(words >> size) || !std::getline(words >> std::ws, relative) || relative.empty()) {
            return "the artwork list " + listFile.string() + " is damaged at line " + std::to_string(lineNumber);
        }
        if (std::string problem = listedPictureProblem(folder, size, relative); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace qs

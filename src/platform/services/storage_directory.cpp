/*
 * Picks the storage directory, creates it with its missing parents and confirms that it is a
 * directory before returning its path.
 */
#include "platform/services/storage_directory.h"

#include <SDL.h>

#include <stdexcept>
#include <system_error>

namespace qs {

namespace {
std::filesystem::path platformDirectory() {
    char* path = SDL_GetPrefPath("Quillon", "QuillonSlots");
    if (!path) {
        throw std::runtime_error(std::string("Cannot find a storage directory: ") + SDL_GetError());
    }
    // SDL allocated the string, so the path takes its own copy before SDL_free releases it.
    std::filesystem::path found(path);
    SDL_free(path);
    return found;
}
}  // namespace

std::filesystem::path openStorageDirectory(const std::string& explicitDirectory) {
    const std::filesystem::path directory =
        explicitDirectory.empty() ? platformDirectory() : std::filesystem::path(explicitDirectory);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Creation can report no error and still leave no directory there; the message then ends in
    // "not a directory".
    if (error || !std::filesystem::is_directory(directory)) {
        throw std::runtime_error("Cannot use \"" + directory.string() + "\" as the storage directory" +
                                 (error ? ": " + error.message() : ": not a directory"));
    }
    return directory;
}

}  // namespace qs

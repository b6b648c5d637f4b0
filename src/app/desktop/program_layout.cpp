/*
 * Works out where the artwork is from the folder the program runs in. The build's paths, compiled
 * in, are compared with that folder to tell a build-tree run from an installed copy.
 */
#include "app/desktop/program_layout.h"

#include <SDL.h>

namespace qs {

namespace {

// The same folder however it is spelt (a trailing slash, "..", a link).
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(a, ignored) == std::filesystem::weakly_canonical(b, ignored);
}

}  // namespace

const ProgramLayout& builtLayout() {
    static const ProgramLayout layout{QS_BUILD_BIN_DIR, QS_SOURCE_ASSETS_DIR, QS_INSTALLED_ASSETS_DIR};
    return layout;
}

std::filesystem::path defaultAssetsDir(const std::filesystem::path& programDir, const ProgramLayout& layout) {
    // An unknown program folder is treated like the build tree's, since there is nothing to
    // resolve the installed path against.
    if (programDir.empty() || sameFolder(programDir, layout.buildBinDir)) {
        return layout.sourceAssetsDir;
    }
    // "/usr/games" with "../share/games/quillon-slots" becomes "/usr/share/games/quillon-slots";
    // the ".." is resolved in the text alone.
    return (programDir / layout.installedAssetsDir).lexically_normal();
}

std::filesystem::path runningProgramDir() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    std::filesystem::path dir(base);
    // SDL hands the string over to its caller; dir has copied it by now.
    SDL_free(base);
    return dir;
}

}  // namespace qs

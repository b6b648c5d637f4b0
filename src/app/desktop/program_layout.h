#pragma once

#include <filesystem>

namespace qs {

// Where the desktop game's files are, as the build knows them.
struct ProgramLayout {
    std::filesystem::path buildBinDir;      // the build tree's folder of programs
    std::filesystem::path sourceAssetsDir;  // the source tree's artwork
    // The installed artwork from the installed program's folder, e.g.
    // "../share/games/quillon-slots" beside "games".
    std::filesystem::path installedAssetsDir;
};

// The layout this program was built with.
const ProgramLayout& builtLayout();

// The artwork folder a program in programDir reads without --assets-dir. A
// program run from the build tree that made it reads the source tree's; any
// other copy is an installed one and reads the folder installed beside it,
// wherever the whole installation was put (a package extracted to a scratch
// root finds its own artwork, never the system's).
std::filesystem::path defaultAssetsDir(const std::filesystem::path& programDir, const ProgramLayout& layout);

// The folder of the running program; empty when the system cannot say.
std::filesystem::path runningProgramDir();

}  // namespace qs

/*
 * Checks where the program looks for its artwork, given the directory it runs from. The build
 * directory gets the source assets; another directory gets the installed path resolved against
 * itself. The last test looks at the values of the real build.
 */
#include "app/desktop/program_layout.h"

#include <gtest/gtest.h>

#include "properties/temp_directory.h"

namespace qs {
namespace {

TEST(ProgramLayout, TheBuildTreeReadsTheSourceAndAnyOtherCopyItsInstalledArtwork) {
    TempDirectory root;
    std::filesystem::create_directories(root.path / "build/bin");
    const ProgramLayout layout{root.path / "build/bin", root.path / "src/assets", "../share/games/quillon-slots"};
    struct Case {
        std::filesystem::path programDir;
        std::filesystem::path expected;
    };
    // Trailing slashes and ".." must not hide the build directory. "/usr/games" joined with
    // "../share/games/quillon-slots" gives the path under /usr/share. An empty program directory
    // falls back to the source assets.
    const std::vector<Case> cases{
        {root.path / "build/bin", layout.sourceAssetsDir},
        {root.path / "build/bin/", layout.sourceAssetsDir},
        {root.path / "build/../build/bin", layout.sourceAssetsDir},
        {"/usr/games", "/usr/share/games/quillon-slots"},
        {"/usr/games/", "/usr/share/games/quillon-slots"},
        {root.path / "scratch/usr/games", root.path / "scratch/usr/share/games/quillon-slots"},
        {"", layout.sourceAssetsDir},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(defaultAssetsDir(test.programDir, layout), test.expected) << test.programDir;
    }
}

TEST(ProgramLayout, TheTestsRunFromTheBuildTree) {
    EXPECT_FALSE(runningProgramDir().empty());
    EXPECT_EQ(builtLayout().installedAssetsDir, "../share/games/quillon-slots");
}

}  // namespace
}  // namespace qs

/*
 * Checks artworkProblem, which compares a folder of pictures with the list inside it and returns a
 * sentence about what is wrong, or an empty string. A list line holds a size in bytes and a path
 * relative to the folder. Each test works in its own temporary directory.
 */
#include "app/artwork_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "properties/temp_directory.h"

namespace qs {
namespace {

// An artwork folder of two pictures and, unless told, their list.
class ArtworkCheck : public ::testing::Test {
protected:
    // Must be declared before folder, whose initializer uses its path.
    TempDirectory dir;
    std::filesystem::path folder = dir.path / "artwork";

    void SetUp() override {
        std::filesystem::create_directories(folder / "lobby");
        // This text is 29 bytes long and the next one 6, the sizes the lists below state. Each
        // temporary stream closes at the end of its statement, so the files are complete before a
        // check reads them.
        std::ofstream(folder / "lobby/arrow.svg") << "<svg width=\"10\" height=\"10\"/>";
        std::ofstream(folder / "icon.svg") << "<svg/>";
    }
    void writeList(const std::string& text) { std::ofstream(folder / artworkListName) << text; }
};

TEST_F(ArtworkCheck, AWholeFolderAndOneWithoutAListPass) {
    EXPECT_EQ(artworkProblem(folder), "");
    writeList("29 lobby/arrow.svg\n6 icon.svg\n");
    EXPECT_EQ(artworkProblem(folder), "");
}

TEST_F(ArtworkCheck, EachFaultNamesWhatIsWrong) {
    struct Case {
        const char* list;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"29 lobby/arrow.svg\n6 icon.svg\n9 ui/gone.svg\n", "the picture " + (folder / "ui/gone.svg").string() + " is missing"},
        {"30 lobby/arrow.svg\n", "the picture " + (folder / "lobby/arrow.svg").string() + " is damaged (29 bytes, not 30)"},
        {"29 lobby/arrow.svg\nicon.svg\n", "the artwork list " + (folder / artworkListName).string() + " is damaged at line 2"},
        {"6\n", "is damaged at line 1"},
    };
    for (const Case& test : cases) {
        // Opening the file again truncates it, so nothing of the previous case's list remains.
        writeList(test.list);
        // Looks for a part of the message, since the last case gives only its end.
        EXPECT_NE(artworkProblem(folder).find(test.expected), std::string::npos) << artworkProblem(folder);
    }
}

TEST_F(ArtworkCheck, AMissingFolderIsNamed) {
    const auto missing = dir.path / "nowhere";
    EXPECT_EQ(artworkProblem(missing), "the artwork folder " + missing.string() + " is missing");
    // A plain file at the folder's path counts as a missing folder too.
    std::ofstream(missing) << "a file, not a folder";
    EXPECT_EQ(artworkProblem(missing), "the artwork folder " + missing.string() + " is missing");
}

}  // namespace
}  // namespace qs

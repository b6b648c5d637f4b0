/*
 * Checks that replacing a file either puts the whole new content in place or throws and leaves
 * what stood there. The new content goes through a neighbour with ".tmp" added to the name, which
 * is then renamed over the target. The tests obstruct one of these steps at a time and look at the
 * directory afterwards.
 */
#include "platform/services/file_replacement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace qs {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileReplacementTest : ::testing::Test {
    fs::path directory = fs::temp_directory_path() / ("qs_replace_" + std::to_string(::getpid()));
    fs::path file = directory / "schedule.json";
    void SetUp() override { fs::create_directories(directory); }
    void TearDown() override { fs::remove_all(directory); }
};

TEST_F(FileReplacementTest, WritesTheWholeFileAndLeavesNothingBeside) {
    replaceFile(file, "first");
    // Replaces an existing, shorter file, so this covers both the first write and an overwrite.
    replaceFile(file, std::string(100000, 'x'));
    EXPECT_EQ(contentsOf(file), std::string(100000, 'x'));
    // One entry means that the target is there and the temporary is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);
}

TEST_F(FileReplacementTest, ATemporaryThatCannotBeMadeLeavesTheOldFile) {
    replaceFile(file, "old");
    // A directory under the temporary's name cannot be opened for writing, and having a child
    // keeps it from being removed as an empty one.
    fs::create_directories(file.string() + ".tmp/inside");
    try {
        replaceFile(file, "new");
        FAIL() << "replaced without a temporary file";
    } catch (const FileReplacementError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string() + ".tmp"), std::string::npos) << error.what();
        EXPECT_FALSE(error.diskFull());
    }
    EXPECT_EQ(contentsOf(file), "old");
}

TEST_F(FileReplacementTest, AFailedRenameRemovesTheTemporary) {
    // The temporary can be written, but a file cannot be renamed over a directory, so only the
    // last step fails.
    fs::create_directories(file / "inside");  // a folder in the file's place
    EXPECT_THROW(replaceFile(file, "new"), FileReplacementError);
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(FileReplacementTest, ANoSpaceErrorIsADiskFull) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    // /dev/full refuses every write with "no space left": the file beside it
    // cannot be replaced, and the error says that the disk is full.
    fs::create_symlink("/dev/full", file.string() + ".tmp");
    try {
        replaceFile(file, "anything");
        FAIL() << "wrote to a full device";
    } catch (const FileReplacementError& error) {
        EXPECT_TRUE(error.diskFull()) << error.what();
    }
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace qs

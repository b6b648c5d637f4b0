/*
 * Checks a reader that returns a file's whole content, nothing for an absent file, and an error
 * for a path that is no regular file or holds too many bytes. irregularFileKind names what stands
 * at a path without reading it. Each test works in a temporary folder of its own.
 */
#include "runtime/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace qs {
namespace {

class RegularFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qs-regular-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the buffer it is given, so the pattern
        // must be a mutable string and is read back only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Gives the error's text, or an empty string when nothing was thrown, which covers an absent
    // file too. The default limit of 100 makes the 101 bytes written below one too many.
    std::string refusal(const std::filesystem::path& file, std::size_t maxBytes = 100) {
        try {
            readRegularFile(file, maxBytes);
        } catch (const RegularFileError& error) {
            return error.what();
        }
        return "";
    }

    std::filesystem::path folder;
};

TEST_F(RegularFileTest, ReadsARegularFileWholeAndNothingWhereThereIsNone) {
    // The stream is a temporary: it closes at the end of the statement, so the text is on disk
    // before it is read.
    std::ofstream(folder / "settings.json") << "{\"mute\": true}";
    EXPECT_EQ(readRegularFile(folder / "settings.json", 100), "{\"mute\": true}");
    std::filesystem::create_symlink(folder / "settings.json", folder / "link.json");
    EXPECT_EQ(readRegularFile(folder / "link.json", 100), "{\"mute\": true}");
    EXPECT_EQ(readRegularFile(folder / "absent.json", 100), std::nullopt);
    EXPECT_EQ(irregularFileKind(folder / "settings.json"), std::nullopt);
    EXPECT_EQ(irregularFileKind(folder / "absent.json"), std::nullopt);
}

// A named pipe would keep the reader waiting for a writer that never comes.
TEST_F(RegularFileTest, RefusesWhatIsNoRegularFileAtOnceAndAFileTooLarge) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    std::ofstream(folder / "large") << std::string(101, 'x');
    EXPECT_EQ(refusal(folder / "pipe"), (folder / "pipe").string() + " is a named pipe, not a file");
    EXPECT_EQ(refusal(folder / "folder"), (folder / "folder").string() + " is a folder, not a file");
    // This device never reaches an end, so it must be refused by its kind and not by reading up to
    // the limit.
    EXPECT_EQ(refusal("/dev/zero"), "/dev/zero is a device, not a file");
    EXPECT_NE(refusal(folder / "large").find("is larger than the game ever writes it"), std::string::npos);
    EXPECT_EQ(irregularFileKind(folder / "pipe"), "a named pipe");
    EXPECT_EQ(irregularFileKind(folder / "folder"), "a folder");
}

}  // namespace
}  // namespace qs

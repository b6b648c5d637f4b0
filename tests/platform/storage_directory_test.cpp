/*
 * Checks how openStorageDirectory settles on a directory: a named one is created with its parents,
 * a plain file at that path raises a runtime_error naming it, and without an argument the place is
 * found under XDG_DATA_HOME. Each test works below its own scratch directory, named after the
 * test, which the fixture empties beforehand and removes afterwards.
 */
#include "platform/services/storage_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace qs {
namespace {

namespace fs = std::filesystem;

class StorageDirectoryTest : public ::testing::Test {
protected:
    fs::path scratch;

    void SetUp() override {
        scratch = fs::temp_directory_path() /
                  ("qs_storage_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An interrupted run can leave its tree behind, and the creation test would then pass on
        // old directories.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override { fs::remove_all(scratch); }
};

TEST_F(StorageDirectoryTest, AnExplicitDirectoryIsMadeWhenMissing) {
    const fs::path wanted = scratch / "nested" / "data";
    EXPECT_EQ(openStorageDirectory(wanted.string()), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(openStorageDirectory(wanted.string()), wanted);  // already there is fine
}

TEST_F(StorageDirectoryTest, AFileInTheWayIsAClearError) {
    const fs::path blocked = scratch / "file";
    std::ofstream(blocked) << "x";
    try {
        openStorageDirectory(blocked.string());
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(blocked.string()), std::string::npos) << error.what();
    }
}

TEST_F(StorageDirectoryTest, WithoutASettingItIsThePerUserDataPlaceOfTheGame) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    const fs::path found = openStorageDirectory();
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_TRUE(fs::is_directory(found));
    // Resolves symbolic links on both sides, so a temporary path that runs through one still
    // compares equal.
    EXPECT_EQ(fs::canonical(found), fs::canonical(scratch / "Quillon" / "QuillonSlots"));
}

}  // namespace
}  // namespace qs

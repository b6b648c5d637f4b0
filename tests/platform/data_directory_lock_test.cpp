/*
 * Checks that a directory has at most one lock holder, both between processes and within one, and
 * that holding the lock leaves the directory empty. A directory named by process id is made for
 * each test and removed afterwards, and a forked child plays the second process.
 */
#include "platform/services/data_directory_lock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace qs {
namespace {

namespace fs = std::filesystem;

struct DataDirectoryLockTest : ::testing::Test {
    fs::path directory = fs::temp_directory_path() / ("qs_lock_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(directory); }
    void TearDown() override { fs::remove_all(directory); }

    // Whether another process could take the lock now (locks are per process).
    bool freeForAnotherProcess() {
        const pid_t child = fork();
        if (child == 0) {
            try {
                DataDirectoryLock lock(directory);
                // _exit ends the child at once; returning would let a second copy of the test
                // program run on and delete the shared directory in TearDown.
                _exit(0);
            } catch (const DataDirectoryInUse&) {
                _exit(1);
            } catch (...) {
                _exit(2);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Exit code 2 means an unexpected exception, which fails the test rather than passing for
        // a lock in use.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(DataDirectoryLockTest, OneHolderAtATimeAndNothingWritten) {
    std::optional<DataDirectoryLock> lock;
    lock.emplace(directory);
    EXPECT_FALSE(freeForAnotherProcess());
    EXPECT_TRUE(fs::is_empty(directory));
    lock.reset();
    EXPECT_TRUE(freeForAnotherProcess());
}

TEST_F(DataDirectoryLockTest, ASecondLockInTheSameProcessIsRefusedToo) {
    DataDirectoryLock first(directory);
    EXPECT_THROW(DataDirectoryLock second(directory), DataDirectoryInUse);
}

TEST_F(DataDirectoryLockTest, AMissingDirectoryIsAClearError) {
    try {
        DataDirectoryLock lock(directory / "missing");
        FAIL() << "locked a directory that does not exist";
    } catch (const std::system_error& error) {
        // The message has to name the path that could not be locked.
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace qs

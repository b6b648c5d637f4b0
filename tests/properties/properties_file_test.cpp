// What lies at the store's path: a file left by a killed writer, things that
// are no file, the same file reached from two folders, a file that cannot be
// written. Each on a real SQLite file in a temporary folder.
#include "properties/properties_database.h"
#include "properties/properties_holder.h"

#include "properties/task_queue.h"
#include "properties/temp_directory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace qs {
namespace {

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first answer of a store on `directory` to a read of "terminal_data".
PropertiesEvent firstAnswer(const std::filesystem::path& directory, std::unique_ptr<PropertiesHolder>* kept = nullptr) {
    TaskQueue tasks;
    auto store = std::make_unique<PropertiesHolder>(directory, tasks.executor());
    std::optional<PropertiesEvent> answer;
    for (const auto kind : {PropertiesEvent::READ_RESULT, PropertiesEvent::ERROR}) {
        store->addEventListener(kind, [&](const PropertiesEvent& event) { answer = event; });
    }
    store->getValue("terminal_data");
    EXPECT_TRUE(tasks.runUntil([&] { return answer.has_value(); }));
    if (kept) {
        *kept = std::move(store);
    }
    return answer.value_or(PropertiesEvent{});
}

// A writer killed inside its transaction, after SQLite had to write part of
// it to the file: the file and the journal that undoes it, as a kill in the
// first moments of a first start left them. `schema` is what the file held
// before (nothing, for a first start).
void killWhileWriting(const std::filesystem::path& file, const char* schema) {
    sqlite3* before = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &before), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(before, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(before);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // A cache of a few pages makes SQLite write them out before the commit.
        sqlite3_exec(connection,
                     "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN;"
                     "CREATE TABLE filler (x TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)"
                     " INSERT INTO filler SELECT printf('%.3000c', 'x') FROM n;",
                     nullptr, nullptr, nullptr);
        _exit(0);  // no commit, no rollback
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal")) << "no journal was left";
}

TEST(PropertiesFileTest, AFirstStartKilledWhileWritingIsRolledBackAndUsed) {
    TempDirectory directory;
    killWhileWriting(directory.path / "properties.db", "");
    const PropertiesEvent answer = firstAnswer(directory.path);
    EXPECT_EQ(answer.kind, PropertiesEvent::READ_RESULT) << answer.error;
    EXPECT_EQ(answer.data.value, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(directory.path / "properties.db-journal")) << "not rolled back";
}

// The check runs on a rolled-back copy: what it refuses is left as it was,
// journal and all.
TEST(PropertiesFileTest, AnotherProgramsFileKilledWhileWritingIsRefusedUntouched) {
    TempDirectory directory;
    const auto file = directory.path / "properties.db";
    killWhileWriting(file, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);");
    const std::string file_before = fileBytes(file);
    const std::string journal_before = fileBytes(file.string() + "-journal");
    const PropertiesEvent answer = firstAnswer(directory.path);
    EXPECT_EQ(answer.kind, PropertiesEvent::ERROR);
    EXPECT_EQ(answer.fault, PropertiesFault::damaged);
    EXPECT_NE(answer.error.find("another program's database"), std::string::npos) << answer.error;
    EXPECT_TRUE(fileBytes(file) == file_before);
    EXPECT_TRUE(fileBytes(file.string() + "-journal") == journal_before);
}

// Refused before anything opens them (a named pipe would hang the opening),
// the database and each of its side files, the folder left as it was.
struct IrregularCase {
    const char* name;
    const char* file;
    bool pipe;  // else a folder
};

class IrregularFileTest : public testing::TestWithParam<IrregularCase> {};

TEST_P(IrregularFileTest, IsRefusedAtOnceWithItsKind) {
    const IrregularCase& c = GetParam();
    TempDirectory directory;
    const auto odd = directory.path / c.file;
    ASSERT_EQ(c.pipe ? mkfifo(odd.c_str(), 0600) : mkdir(odd.c_str(), 0700), 0);
    const PropertiesEvent answer = firstAnswer(directory.path);
    EXPECT_EQ(answer.kind, PropertiesEvent::ERROR);
    EXPECT_EQ(answer.fault, PropertiesFault::unusable);
    const std::string named = std::string(c.file) == "properties.db" ? ": it" : ": " + odd.string();
    EXPECT_NE(answer.error.find(named + (c.pipe ? " is a named pipe, not a file" : " is a folder, not a file")),
              std::string::npos)
        << answer.error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, IrregularFileTest,
                         testing::Values(IrregularCase{"PipeAsTheDatabase", "properties.db", true},
                                         IrregularCase{"PipeAsTheLog", "properties.db-wal", true},
                                         IrregularCase{"PipeAsTheLogIndex", "properties.db-shm", true},
                                         IrregularCase{"PipeAsTheJournal", "properties.db-journal", true},
                                         IrregularCase{"FolderAsTheDatabase", "properties.db", false},
                                         IrregularCase{"FolderAsTheLogIndex", "properties.db-shm", false}),
                         [](const testing::TestParamInfo<IrregularCase>& info) { return info.param.name; });

// A second store reaching the same file from another folder is refused
// while the first holds it, and may open it once the first is done.
TEST(PropertiesFileTest, TheSameFileReachedFromAnotherFolderIsRefusedWhileInUse) {
    for (const bool symbolic : {true, false}) {
        TempDirectory first;
        TempDirectory second;
        std::unique_ptr<PropertiesHolder> owner;
        ASSERT_EQ(firstAnswer(first.path, &owner).kind, PropertiesEvent::READ_RESULT);
        const auto file = first.path / "properties.db";
        if (symbolic) {
            std::filesystem::create_symlink(file, second.path / "properties.db");
        } else {
            std::filesystem::create_hard_link(file, second.path / "properties.db");
        }
        const PropertiesEvent refused = firstAnswer(second.path);
        EXPECT_EQ(refused.kind, PropertiesEvent::ERROR) << (symbolic ? "symbolic link" : "hard link");
        EXPECT_EQ(refused.fault, PropertiesFault::inUse) << refused.error;
        owner->finish();
        EXPECT_EQ(firstAnswer(second.path).kind, PropertiesEvent::READ_RESULT)
            << (symbolic ? "symbolic link" : "hard link") << " not usable once the owner closed";
    }
}

// A reader of a file kept with a write-ahead log makes the log and its index
// beside it; a refused file is left without them.
TEST(PropertiesFileTest, ARefusedFileKeptWithALogGetsNoSideFiles) {
    TempDirectory directory;
    const auto file = directory.path / "properties.db";
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, "PRAGMA journal_mode=WAL; CREATE TABLE notes (id INTEGER PRIMARY KEY);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    const std::string before = fileBytes(file);
    EXPECT_EQ(firstAnswer(directory.path).fault, PropertiesFault::damaged);
    EXPECT_TRUE(fileBytes(file) == before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
}

// A save that cannot be written is refused when the store opens, not at the
// first save: here no file may grow past one byte (which even root cannot
// pass), so the journal of the write the opening tries cannot be made.
TEST(PropertiesFileTest, AFileThatCannotBeWrittenIsRefusedAtOnce) {
    TempDirectory directory;
    const auto file = directory.path / "properties.db";
    {
        PropertiesDatabase made;
        ASSERT_EQ(made.open(file, PropertiesDatabase::Journal::rollback), std::nullopt);
    }
    const std::string before = fileBytes(file);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit oneByte{1, 1};
        setrlimit(RLIMIT_FSIZE, &oneByte);
        PropertiesDatabase database;
        const std::optional<PropertiesFailure> failure = database.open(file, PropertiesDatabase::Journal::rollback);
        _exit(failure && failure->reason.starts_with("Cannot write to the database " + file.string()) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the opening did not find that it cannot write";
    EXPECT_TRUE(fileBytes(file) == before);
}

}  // namespace
}  // namespace qs

/*
 * Tests the property store through its public calls, on real SQLite files in a temporary directory
 * made for each test. Requests go in by getValue and setValue, and their answers come back as
 * events through the task queue, which the test runs on its own thread by waitForEvents or runAll.
 * Several tests close one store and open another on the same file to see what reached the disk.
 * The two parameterised suites first put a damaged or foreign file in place, then compare its
 * bytes after a refusal.
 */
#include "properties/properties_holder.h"

#include "properties/task_queue.h"
#include "properties/temp_directory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qs {
namespace {

// The executor and the listeners point into this fixture, so a store must not outlive it; the
// tests keep their stores as locals, which are gone before the members are destroyed.
class PropertiesHolderTest : public testing::Test {
protected:
    // A store on the test's directory whose every event lands in `events`.
    std::unique_ptr<PropertiesHolder> openStore() {
        auto store = std::make_unique<PropertiesHolder>(directory.path, tasks.executor());
        for (const auto kind : {PropertiesEvent::READ_RESULT, PropertiesEvent::WRITE_RESULT, PropertiesEvent::ERROR}) {
            // One listener per kind, so an event is recorded once and the vector shows the order
            // in which answers of different kinds were delivered.
            store->addEventListener(kind, [this](const PropertiesEvent& event) { events.push_back(event); });
        }
        return store;
    }

    // Runs the event thread until `count` events arrived in all.
    void waitForEvents(std::size_t count) {
        // The count is a total since the last clear, not a number of new events: after
        // waitForEvents(1), four more requests are awaited with waitForEvents(5).
        ASSERT_TRUE(tasks.runUntil([&] { return events.size() >= count; }));
    }

    // Reads through a newly opened store, so the value comes from the file and not from an earlier
    // store's memory. It clears `events`, so checks on earlier answers must come before this call.
    std::optional<std::string> readBack(const std::string& name) {
        const auto store = openStore();
        events.clear();
        store->getValue(name);
        waitForEvents(1);
        EXPECT_EQ(events.front().kind, PropertiesEvent::READ_RESULT);
        return events.front().data.value;
    }

    std::filesystem::path databaseFile() const { return directory.path / "properties.db"; }

    TempDirectory directory;
    TaskQueue tasks;
    std::vector<PropertiesEvent> events;
};

// Describes each column as "name type pk". SQLite gives pk as the column's place in the primary
// key counted from 1, and 0 outside it, so "name TEXT 1" is the key. The read-only connection
// cannot create the file or the table it is checking.
std::vector<std::string> tableColumns(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT name, type, pk FROM pragma_table_info('properties')", -1, &statement,
                       nullptr);
    std::vector<std::string> columns;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        columns.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + " " +
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)) + " " +
                          std::to_string(sqlite3_column_int(statement, 2)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return columns;
}

// Binary mode keeps line ends unconverted, so two results are equal only if the files match byte
// for byte.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a store opens it.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A name that was never written is a successful read with no value, not an error. Even a read has
// to create the table.
TEST_F(PropertiesHolderTest, FirstReadCreatesTheTableAndFindsNothing) {
    const auto store = openStore();
    store->getValue("terminal_data");
    waitForEvents(1);
    EXPECT_EQ(events[0].kind, PropertiesEvent::READ_RESULT);
    EXPECT_EQ(events[0].data.name, "terminal_data");
    EXPECT_EQ(events[0].data.value, std::nullopt);
    EXPECT_TRUE(store->isInit());
    EXPECT_EQ(store->databasePath(), std::filesystem::absolute(databaseFile()));
    EXPECT_EQ(tableColumns(databaseFile()), (std::vector<std::string>{"name TEXT 1", "value TEXT 0"}));
}

TEST_F(PropertiesHolderTest, ValuesSurviveARestart) {
    // The separators, sign and decimal point must come back exactly as given; the store is not to
    // interpret the value.
    const std::string record = "5000#-12.5#2,0,1,86400#1#3";
    {
        // The inner block destroys this store before readBack opens the next one on the same file.
        const auto store = openStore();
        store->setValue("notifications_data", "1101");
        store->setValue("terminal_data", record);
        waitForEvents(2);
        EXPECT_EQ(events[0].kind, PropertiesEvent::WRITE_RESULT);
        EXPECT_EQ(events[0].data.name, "notifications_data");
        EXPECT_EQ(events[1].data.value, record);
    }
    EXPECT_EQ(readBack("notifications_data"), "1101");
    EXPECT_EQ(readBack("terminal_data"), record);
}

// Two writes to one name, both made before the store is open, are merged: the first is dropped
// without an event and only "2#2" is written and answered.
TEST_F(PropertiesHolderTest, TwoWritesWhileOpeningGiveOneAnswerAndKeepTheSecond) {
    {
        const auto store = openStore();
        store->setValue("terminal_data", "1#1");
        store->setValue("terminal_data", "2#2");
        // runAll does not wait for a worker, so finish() must come first to have the answers
        // queued. Stopping at the first event with waitForEvents(1) would not show whether a
        // second one follows.
        store->finish();
        tasks.runAll();
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data.value, "2#2");
    EXPECT_EQ(readBack("terminal_data"), "2#2");
}

TEST_F(PropertiesHolderTest, RequestsOnceReadyAreAnsweredInOrder) {
    const auto store = openStore();
    store->getValue("terminal_data");
    // Waiting for this answer puts the store past its opening, where writes to one name are no
    // longer merged. The four requests below then give four events of their own, five in all.
    waitForEvents(1);
    store->setValue("terminal_data", "1#1");
    store->setValue("terminal_data", "2#2");
    store->getValue("terminal_data");
    store->getValue("missing");
    waitForEvents(5);
    EXPECT_EQ(events[1].kind, PropertiesEvent::WRITE_RESULT);
    EXPECT_EQ(events[1].data.value, "1#1");
    EXPECT_EQ(events[2].data.value, "2#2");
    EXPECT_EQ(events[3].kind, PropertiesEvent::READ_RESULT);
    EXPECT_EQ(events[3].data.value, "2#2");
    EXPECT_EQ(events[4].data.name, "missing");
    EXPECT_EQ(events[4].data.value, std::nullopt);
}

// Merging applies to writes of the same name only: two writes to different names and a read give
// three answers in request order, and the read already sees the write made before it.
TEST_F(PropertiesHolderTest, RequestsForOtherNamesWhileOpeningAreAllServed) {
    const auto store = openStore();
    store->setValue("notifications_data", "1101");
    store->setValue("terminal_data", "7#7");
    store->getValue("notifications_data");
    waitForEvents(3);
    EXPECT_EQ(events[0].data.name, "notifications_data");
    EXPECT_EQ(events[1].data.name, "terminal_data");
    EXPECT_EQ(events[2].data.value, "1101");
}

TEST_F(PropertiesHolderTest, NamesAndValuesAreNeverPartOfTheStatement) {
    // Pasted into the SQL text, this name would end the quoted literal and drop the table; bound
    // as a parameter it is plain data.
    const std::string name = "x'); DROP TABLE properties; --";
    // The literal has 18 characters, so a length of 19 also takes its closing zero byte. With the
    // one appended, two zero bytes stand before "end" and the value is 23 bytes long; treating it
    // as a C string would cut it after 18.
    const std::string value = std::string("it's \"quoted\"\n#,-.", 19) + std::string(1, '\0') + "end";
    {
        const auto store = openStore();
        store->setValue(name, value);
        waitForEvents(1);
    }
    EXPECT_EQ(readBack(name), value);
}

TEST_F(PropertiesHolderTest, AListenerMayUnsubscribeInItsHandler) {
    const auto store = openStore();
    int calls = 0;
    int id = 0;
    // The handler captures `id` by reference because the number is known only once
    // addEventListener has returned. It runs later, inside waitForEvents, when `id` is set. The
    // fixture's own listener stays subscribed, so two events still arrive while `calls` stops at
    // 1.
    id = store->addEventListener(PropertiesEvent::READ_RESULT, [&](const PropertiesEvent&) {
        ++calls;
        store->removeEventListener(id);
    });
    store->getValue("a");
    store->getValue("b");
    waitForEvents(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(PropertiesHolderTest, FinishCompletesPendingWrites) {
    {
        const auto store = openStore();
        store->getValue("terminal_data");
        // With the opening over, the 50 writes are not merged as writes made during opening are.
        waitForEvents(1);
        // The block ends without finish() or a run of the queue, so the destructor alone has to
        // see all 50 writes through before readBack opens the file.
        for (int i = 1; i <= 50; ++i) {
            store->setValue("terminal_data", std::to_string(i));
        }
    }
    EXPECT_EQ(readBack("terminal_data"), "50");
}

TEST_F(PropertiesHolderTest, RequestsAfterFinishAreRefused) {
    const auto store = openStore();
    store->finish();
    store->setValue("terminal_data", "1");
    // runAll only runs what is already queued or posted by those tasks, so the refusal has to be
    // posted by the time setValue returns.
    tasks.runAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PropertiesEvent::ERROR);
    EXPECT_EQ(events[0].data.name, "terminal_data");
}

TEST_F(PropertiesHolderTest, AMissingDirectoryIsReported) {
    // openStore is tied to the existing directory, so this store is built by hand and needs its
    // own listener.
    const auto store = std::make_unique<PropertiesHolder>(directory.path / "absent", tasks.executor());
    std::vector<PropertiesEvent> errors;
    store->addEventListener(PropertiesEvent::ERROR, [&](const PropertiesEvent& event) { errors.push_back(event); });
    store->getValue("terminal_data");
    ASSERT_TRUE(tasks.runUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].error.find(store->databasePath().string()), std::string::npos) << errors[0].error;
    EXPECT_FALSE(std::filesystem::exists(directory.path / "absent"));
}

// A file that is not a sound database: the store says why and leaves it as
// it is, so nothing the player had is destroyed by starting the game.
struct DamageCase {
    const char* name;
    // Takes the bytes of a sound database and returns those that replace them. It is a plain
    // function pointer, so the lambdas in the table cannot capture anything.
    std::string (*damage)(const std::string& sound);
};

// SQLite's header is 100 bytes long, so 60 bytes cut into it, while 1000 keep it but end inside
// the first page at the default page size of 4096. The last two cases ignore the sound bytes.
const DamageCase damageCases[] = {
    {"TruncatedToHalf", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
    {"TruncatedInsideThePage", [](const std::string& sound) { return sound.substr(0, 1000); }},
    {"TruncatedInsideTheHeader", [](const std::string& sound) { return sound.substr(0, 60); }},
    {"Garbage",
     [](const std::string&) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 generator(17);
         std::string bytes(3000, '\0');
         for (char& byte : bytes) {
             byte = static_cast<char>(generator());
         }
         return bytes;
     }},
    {"Text", [](const std::string&) { return std::string("10000#20000#0,0,0,-1#0#-1\n"); }},
};

class DamagedFileTest : public PropertiesHolderTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsReportedAndLeftUnchanged) {
    {
        const auto store = openStore();
        // 40 values of 500 bytes make 20000 bytes, several pages at the default size, so cutting
        // the file in half loses stored rows.
        for (int i = 0; i < 40; ++i) {
            store->setValue("key" + std::to_string(i), std::string(500, static_cast<char>('a' + i % 26)));
        }
    }
    const std::string damaged = GetParam().damage(fileBytes(databaseFile()));
    writeFile(databaseFile(), damaged);
    // Drops what the sound store reported, so the counts below start with the damaged file.
    events.clear();
    {
        const auto store = openStore();
        store->getValue("key1");
        store->setValue("terminal_data", "1#1");
        waitForEvents(2);
        // The first two requests are made before the failure is known, this one after it; both
        // kinds must be answered with an error.
        store->getValue("key2");
        waitForEvents(3);
        // Finishing and draining the queue shows that no fourth event follows the three awaited
        // ones.
        store->finish();
        tasks.runAll();
        EXPECT_FALSE(store->isInit());
    }
    ASSERT_EQ(events.size(), 3u);
    for (const PropertiesEvent& event : events) {
        EXPECT_EQ(event.kind, PropertiesEvent::ERROR);
        EXPECT_NE(event.error.find(std::filesystem::absolute(databaseFile()).string()), std::string::npos)
            << event.error;
    }
    EXPECT_EQ(events[1].data.name, "terminal_data");
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
    EXPECT_TRUE(fileBytes(databaseFile()) == damaged);
}

// GoogleTest builds the test names from these strings, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileTest, testing::ValuesIn(damageCases),
                         [](const testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

// Sound SQLite files made by others: those the store can use are used, the
// rest are refused byte for byte as they were (the check is read-only).
struct ShapeCase {
    const char* name;
    const char* schema;
    bool usable;
    const char* reason;  // part of the refusal
};

// The table is usable when `name` alone is unique, by primary key or by index, with or without row
// ids. A key over name and value would still allow two rows of one name, such as (a, 1) and (a,
// 2). An INTEGER PRIMARY KEY is SQLite's row id and takes no text such as "terminal_data".
const ShapeCase shapeCases[] = {
    {"Empty", "", true, ""},
    {"Ours", "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);", true, ""},
    {"UniqueIndexOnName", "CREATE TABLE properties (name TEXT, value TEXT); CREATE UNIQUE INDEX n ON properties (name);",
     true, ""},
    {"WithoutRowid", "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;", true, ""},
    {"NameIsTheIntegerRowKey", "CREATE TABLE properties (name INTEGER PRIMARY KEY, value TEXT);", false,
     "no unique \"name\""},
    {"AnotherProgramsDatabase", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);", false,
     "another program's database"},
    {"NameNotUnique", "CREATE TABLE properties (name TEXT, value TEXT);", false, "no unique \"name\""},
    {"UniqueOverTwoColumns",
     "CREATE TABLE properties (name TEXT, value TEXT); CREATE UNIQUE INDEX n ON properties (name, value);", false,
     "no unique \"name\""},
    {"KeyOverTwoColumns", "CREATE TABLE properties (name TEXT, value TEXT, PRIMARY KEY (name, value));", false,
     "no unique \"name\""},
    {"NoValueColumn", "CREATE TABLE properties (name TEXT PRIMARY KEY, data TEXT);", false,
     "no columns \"name\" and \"value\""},
};

class FileShapeTest : public PropertiesHolderTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(FileShapeTest, IsUsedOrRefusedUntouched) {
    const ShapeCase& c = GetParam();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, c.schema, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the bytes are taken, so neither this connection nor a pending change of its
    // own can affect the comparison.
    sqlite3_close(connection);
    const std::string before = fileBytes(databaseFile());
    {
        const auto store = openStore();
        store->setValue("terminal_data", "1#1");
        // Without this wait the second write could be merged with the first during opening, and
        // the second event awaited below would not come.
        waitForEvents(1);
        store->setValue("terminal_data", "2#2");
        waitForEvents(2);
    }
    // A usable file is changed by the writes, so the byte comparison further down applies to
    // refused files only.
    if (c.usable) {
        EXPECT_EQ(events[1].kind, PropertiesEvent::WRITE_RESULT) << events[1].error;
        EXPECT_EQ(readBack("terminal_data"), "2#2");
        return;
    }
    EXPECT_EQ(events[0].kind, PropertiesEvent::ERROR);
    EXPECT_NE(events[0].error.find(c.reason), std::string::npos) << events[0].error;
    EXPECT_TRUE(fileBytes(databaseFile()) == before);
    // SQLite keeps this file beside a database in write-ahead mode; finding one would mean the
    // store had begun to work on a file it refused.
    EXPECT_FALSE(std::filesystem::exists(directory.path / "properties.db-wal"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileShapeTest, testing::ValuesIn(shapeCases),
                         [](const testing::TestParamInfo<ShapeCase>& param) { return param.param.name; });

}  // namespace
}  // namespace qs

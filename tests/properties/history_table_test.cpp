/*
 * Tests the history of played rounds that the store keeps beside the saved record. Rounds are
 * written through one store, which is closed at the end of its scope, and read back through a new
 * one, so what is compared comes from the file. Every answer of a store lands in the shared
 * `events`, which is cleared before a read so that its front is that read's answer. One test fills
 * the table through SQLite directly, to get rows the store would not have written.
 */
#include "properties/properties_holder.h"

#include "properties/task_queue.h"
#include "properties/temp_directory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace qs {
namespace {

// The game history beside the record, in a real file on a temporary directory.
class HistoryTableTest : public testing::Test {
protected:
    // The listeners write into the fixture's `events`, so answers from successive stores gather in
    // one list until a test clears it.
    std::unique_ptr<PropertiesHolder> openStore() {
        auto store = std::make_unique<PropertiesHolder>(directory.path, tasks.executor());
        for (const auto kind : {PropertiesEvent::READ_RESULT, PropertiesEvent::WRITE_RESULT, PropertiesEvent::ERROR,
                                PropertiesEvent::HISTORY_READ_RESULT, PropertiesEvent::HISTORY_WRITE_RESULT}) {
            store->addEventListener(kind, [this](const PropertiesEvent& event) { events.push_back(event); });
        }
        return store;
    }

    // Counts all events since the last clear, not just new ones. A failed wait ends only this
    // helper, and the calling test goes on.
    void waitForEvents(std::size_t count) {
        ASSERT_TRUE(tasks.runUntil([&] { return events.size() >= count; }));
    }

    // Every round kept, read back through a new store as after a restart.
    std::vector<HistoryRow> readBack() {
        const auto store = openStore();
        events.clear();
        store->readHistory();
        waitForEvents(1);
        EXPECT_EQ(events.front().kind, PropertiesEvent::HISTORY_READ_RESULT) << events.front().error;
        return events.front().history;
    }

    // By default the time rises with the id, so newest by either gives the same order.
    static HistoryRow round(std::int64_t id, int game, std::int64_t win = 0) {
        return {.id = id, .game = game, .time = 1797811200 + id, .bet = 5, .lines = 9,
                .screens = "1 0 3 4 0 6 7 0 1 2 3 4 5 6 7", .freeGames = 0, .gambleSteps = 0, .win = win};
    }

    TempDirectory directory;
    TaskQueue tasks;
    std::vector<PropertiesEvent> events;
};

TEST_F(HistoryTableTest, KeepsTheLatestFiftyRoundsOfEachGameNewestFirstBesideAnUnchangedRecord) {
    {
        const auto store = openStore();
        store->setValue("terminal_data", "10000#20000#0,0,0,-1#0#-1");
        for (int id = 1; id <= 52; ++id) {
            store->writeRound(round(id, 1, id));
        }
        store->writeRound(round(53, 13));
        store->writeRound(round(54, 13));
        // 1 record, 52 rounds of game 1 and 2 of game 13 make 55 answers.
        waitForEvents(55);
        for (const PropertiesEvent& event : events) {
            EXPECT_NE(event.kind, PropertiesEvent::ERROR) << event.error;
        }
    }
    const std::vector<HistoryRow> rows = readBack();
    ASSERT_EQ(rows.size(), 52u);  // 50 of game 1, 2 of game 13
    EXPECT_EQ(rows.front(), round(54, 13));
    // Rounds 54 and 53 of game 13 come first, so index 2 is the newest of game 1.
    EXPECT_EQ(rows[2], round(52, 1, 52));
    EXPECT_EQ(rows.back(), round(3, 1, 3));  // rounds 1 and 2 made room

    const auto store = openStore();
    events.clear();
    store->getValue("terminal_data");
    waitForEvents(1);
    EXPECT_EQ(events.front().data.value, "10000#20000#0,0,0,-1#0#-1");
}

TEST_F(HistoryTableTest, ARoundWrittenAgainUnderItsIdIsReplacedAsItGoesOn) {
    {
        const auto store = openStore();
        // Both writes carry id 7: the second stands for the same round after a gamble step, with
        // one more screen after the semicolon.
        HistoryRow running = round(7, 1, 25);
        store->writeRound(running);
        running.gambleSteps = 1;
        running.win = 50;
        running.screens += ";12 2 3 4 5 6 7 12 1 2 3 4 5 6 12";
        store->writeRound(running);
        waitForEvents(2);
    }
    const std::vector<HistoryRow> rows = readBack();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].win, 50);
    EXPECT_EQ(rows[0].gambleSteps, 1);
    EXPECT_EQ(rows[0].screens, "1 0 3 4 0 6 7 0 1 2 3 4 5 6 7;12 2 3 4 5 6 7 12 1 2 3 4 5 6 12");
}

TEST_F(HistoryTableTest, ANewFileHasAnEmptyHistory) { EXPECT_TRUE(readBack().empty()); }

// A file with far more rounds than the game keeps (another program's, or an
// edited one), and screens no round plays, is read as the game keeps it.
TEST_F(HistoryTableTest, ReadsOnlyTheRoundsKeptOfEachGameAndNoOversizedScreens) {
    {
        // The store creates the file and its history table, and is closed again before SQLite
        // opens the file below.
        const auto store = openStore();
        store->writeRound(round(1, 13));
        waitForEvents(1);
    }
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((directory.path / "properties.db").c_str(), &connection), SQLITE_OK);
    // Adds rounds 2 to 3000 of game 1, then round 3001 of game 13 with five million bytes as its
    // screens. That last round has the earliest time of all, yet is expected first: the order
    // follows the id, not the time.
    ASSERT_EQ(sqlite3_exec(connection,
                           "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                           " INSERT INTO history SELECT i, 1, 1797811200 + i, 5, 9,"
                           " '1 0 3 4 0 6 7 0 1 2 3 4 5 6 7', 0, 0, i FROM n;"
                           "INSERT INTO history VALUES (3001, 13, 1797811200, 5, 9, randomblob(5000000), 0, 0, 0);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    const std::vector<HistoryRow> rows = readBack();
    ASSERT_EQ(rows.size(), 52u);  // 50 of game 1, 2 of game 13
    EXPECT_EQ(rows[0].id, 3001);
    EXPECT_EQ(rows[0].screens, "") << "oversized screens are not read";
    EXPECT_EQ(rows[1], round(3000, 1, 3000));
    // The 50 kept rounds of game 1 fill indexes 1 to 50, from 3000 down to 3000 - 49 = 2951.
    EXPECT_EQ(rows[50].id, 2951);
    EXPECT_EQ(rows[51], round(1, 13));
}

}  // namespace
}  // namespace qs

/*
 * Tests the store with its work done on the event thread instead of a thread of its own. A request
 * runs when the task queue does; a write then hands the host a callback, which the fixture keeps
 * in `durable`. Only when a test calls makeDurable is that callback answered and the outcome
 * delivered into `events`. Tests can therefore look at the moment in between, when the file
 * already has the value but nobody has been told.
 */
#include "properties/inline_properties_worker.h"

#include "properties/properties_holder.h"
#include "properties/task_queue.h"
#include "properties/temp_directory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qs {
namespace {

// The store as the browser runs it: its work on the (test's) event thread,
// each write reported once the host says the storage directory is durable,
// which here happens only when the test releases it.
class InlinePropertiesWorkerTest : public testing::Test {
protected:
    // The same task queue serves the worker and the store, so nothing moves until a test runs it.
    std::unique_ptr<PropertiesHolder> openStore() {
        auto factory = InlinePropertiesWorker::factory(
            tasks.executor(), [this](InlinePropertiesWorker::DurableDone done) { durable.push_back(std::move(done)); });
        auto store = std::make_unique<PropertiesHolder>(directory.path, tasks.executor(), factory);
        for (const auto kind : {PropertiesEvent::READ_RESULT, PropertiesEvent::WRITE_RESULT, PropertiesEvent::ERROR}) {
            store->addEventListener(kind, [this](const PropertiesEvent& event) { events.push_back(event); });
        }
        return store;
    }

    // The host's answer to the oldest durability request still open.
    void makeDurable(std::optional<PropertiesFailure> failure = std::nullopt) {
        ASSERT_FALSE(durable.empty()) << "no write waits for its durability";
        // Taken off the queue before it is called, so that a durability request made during the
        // call cannot disturb the entry being answered.
        auto done = std::move(durable.front());
        durable.pop_front();
        done(std::move(failure));
        // Outcomes travel through the task queue too, so they are in `events` only after this.
        tasks.runAll();
    }

    // What another reader finds in the file now (a second store would be
    // refused while this one holds the file).
    std::optional<std::string> fileValue(const std::string& name) {
        sqlite3* connection = nullptr;
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> value;
        // Opened read-only, so looking never creates the file. Each step runs only if the one
        // before succeeded, and a missing file, table or row all leave `value` empty.
        if (sqlite3_open_v2((directory.path / "properties.db").c_str(), &connection, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(connection, "SELECT value FROM properties WHERE name = ?1", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into `value` here because the text belongs to the statement and is gone once
            // that is finalised.
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Reached on failure as well: finalising a null statement does nothing, and a connection
        // that failed to open must still be closed.
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return value;
    }

    TempDirectory directory;
    TaskQueue tasks;
    std::deque<InlinePropertiesWorker::DurableDone> durable;
    std::vector<PropertiesEvent> events;
};

TEST_F(InlinePropertiesWorkerTest, AWriteIsReportedOnlyOnceDurable) {
    const auto store = openStore();
    store->setValue("terminal_data", "5000#20000#0,0,0,-1#0#-1");
    tasks.runAll();
    EXPECT_TRUE(events.empty()) << "reported before the host kept it";
    // The two halves of the rule: the value is in the file, but no event tells of it yet.
    EXPECT_EQ(fileValue("terminal_data"), "5000#20000#0,0,0,-1#0#-1") << "not written to the file at once";
    makeDurable();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PropertiesEvent::WRITE_RESULT);
    EXPECT_EQ(events[0].data.value, "5000#20000#0,0,0,-1#0#-1");
}

TEST_F(InlinePropertiesWorkerTest, OutcomesKeepTheOrderOfTheRequests) {
    const auto store = openStore();
    store->setValue("terminal_data", "1#1");
    store->getValue("terminal_data");
    store->setValue("terminal_data", "2#2");
    tasks.runAll();
    // The read needs no durability itself, but must wait behind the first write, whose answer is
    // still open.
    EXPECT_TRUE(events.empty()) << "the read overtook the write before it";
    // Releases the first write, and with it the read behind it; the second write stays unreported
    // until its own release.
    makeDurable();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PropertiesEvent::WRITE_RESULT);
    EXPECT_EQ(events[1].kind, PropertiesEvent::READ_RESULT);
    // "1#1" rather than "2#2" shows that the read saw the file as it was at its place in the
    // order.
    EXPECT_EQ(events[1].data.value, "1#1") << "the read is not served between the two writes";
    makeDurable();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].data.value, "2#2");
}

TEST_F(InlinePropertiesWorkerTest, AWriteTheHostCannotKeepIsAnErrorAndLaterOnesStillWork) {
    const auto store = openStore();
    store->setValue("terminal_data", "1#1");
    store->setValue("notifications_data", "1101");
    tasks.runAll();
    // The first answer goes to the oldest request, "terminal_data"; the second lets
    // "notifications_data" through, so one failure does not stop the queue.
    makeDurable(PropertiesFailure{"the browser's storage is full", PropertiesFault::diskFull});
    makeDurable();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PropertiesEvent::ERROR);
    EXPECT_EQ(events[0].fault, PropertiesFault::diskFull) << "a full store is not told as such";
    EXPECT_EQ(events[0].data.name, "terminal_data");
    EXPECT_NE(events[0].error.find("the browser's storage is full"), std::string::npos) << events[0].error;
    EXPECT_NE(events[0].error.find("properties.db"), std::string::npos) << "the error names no file";
    EXPECT_EQ(events[1].kind, PropertiesEvent::WRITE_RESULT);
}

// Between commits the database is one file, all the host has to keep.
TEST_F(InlinePropertiesWorkerTest, BetweenCommitsTheDatabaseIsOneFile) {
    const auto store = openStore();
    store->getValue("terminal_data");  // opens the file: the writes then each go through
    tasks.runAll();
    for (int write = 0; write < 20; ++write) {
        store->setValue("terminal_data", std::to_string(write) + "#1");
    }
    tasks.runAll();
    // Loops until no request is open, since answering one may bring in the next.
    while (!durable.empty()) {
        makeDurable();
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path)) {
        files.push_back(entry.path().filename().string());
    }
    // A journal or other side file left by SQLite would show up as a second name.
    EXPECT_EQ(files, std::vector<std::string>{"properties.db"});
    // One read and 20 writes: each write is answered separately, even though all were queued
    // together.
    EXPECT_EQ(events.size(), 21u);
}

TEST_F(InlinePropertiesWorkerTest, FinishingWritesWhatIsQueuedAtOnce) {
    {
        const auto store = openStore();
        // Gets the file opened first, so that the write below is the only work left when finish is
        // called.
        store->getValue("terminal_data");
        tasks.runAll();
        store->setValue("terminal_data", "3#3");
        store->finish();  // no task of the queue has run since
    }
    // Checked before the queue runs again, so the value can only have been written by finish or by
    // closing the store.
    EXPECT_EQ(fileValue("terminal_data"), "3#3");
    // Runs whatever is still queued with the store already destroyed.
    tasks.runAll();
}

}  // namespace
}  // namespace qs

/*
 * Kills a saving process again and again and checks that what it had confirmed is still on disk.
 * Each turn forks a child that saves numbered records and sends each number through a pipe once
 * its write is confirmed. The parent reads a few numbers, spins for a random moment, kills the
 * child, drains the pipe and opens the store itself. The record found must be the last confirmed
 * one or the one right after it.
 */
#include "properties/properties_holder.h"

#include "properties/task_queue.h"
#include "properties/temp_directory.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace qs {
namespace {

// Longer than a database page, so a write torn across pages would show.
std::string recordFor(std::int64_t sequence) {
    // The number stands at both ends, so a record mixed from two saves would not compare equal: 27
    // gives "27#", 6000 times 'b', "#27".
    const std::string number = std::to_string(sequence);
    return number + "#" + std::string(6000, static_cast<char>('a' + sequence % 26)) + "#" + number;
}

// The child: saves ever-changing records and reports each sequence number
// over the pipe once its write is confirmed. Never returns.
[[noreturn]] void keepSaving(const std::filesystem::path& directory, std::int64_t first, int confirmations) {
    // The store's diagnostics are not this test's; a child that cannot hush them saves all the same.
    [[maybe_unused]] std::FILE* hushed = std::freopen("/dev/null", "w", stderr);
    TaskQueue tasks;
    PropertiesHolder store(directory, tasks.executor());
    bool confirmed = false;
    store.addEventListener(PropertiesEvent::WRITE_RESULT, [&](const PropertiesEvent&) { confirmed = true; });
    // _exit leaves without running the exit handlers inherited from the test process; the codes 2
    // and 3 show up in the parent's "writer ended by itself" message.
    store.addEventListener(PropertiesEvent::ERROR, [](const PropertiesEvent&) { _exit(2); });
    for (std::int64_t sequence = first;; ++sequence) {
        // Cleared before each save, so an earlier confirmation cannot pass for this one. With one
        // save open at a time, at most one record is ever in flight.
        confirmed = false;
        store.setValue("terminal_data", recordFor(sequence));
        if (!tasks.runUntil([&] { return confirmed; }) ||
            write(confirmations, &sequence, sizeof sequence) != static_cast<ssize_t>(sizeof sequence)) {
            _exit(3);
        }
    }
}

// Reads confirmed sequence numbers: `count` of them, or all until the pipe closes.
std::int64_t readConfirmations(int pipe, int count, std::int64_t last) {
    // If nothing arrives, `last` comes back unchanged, which lets a second call carry on from the
    // result of the first.
    std::int64_t sequence = 0;
    for (int read = 0; count < 0 || read < count; ++read) {
        if (::read(pipe, &sequence, sizeof sequence) != static_cast<ssize_t>(sizeof sequence)) {
            break;
        }
        last = sequence;
    }
    return last;
}

// Busy-waits a little so that the kill falls anywhere inside the next write,
// not only right after a confirmation.
void spinFor(std::chrono::microseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
    }
}

std::optional<std::string> storedRecord(const std::filesystem::path& directory) {
    TaskQueue tasks;
    PropertiesHolder store(directory, tasks.executor());
    std::optional<PropertiesEvent> answer;
    for (const auto kind : {PropertiesEvent::READ_RESULT, PropertiesEvent::ERROR}) {
        store.addEventListener(kind, [&](const PropertiesEvent& event) { answer = event; });
    }
    store.getValue("terminal_data");
    EXPECT_TRUE(tasks.runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->kind, PropertiesEvent::READ_RESULT) << answer->error;
    return answer->data.value;
}

TEST(PropertiesCrashTest, AConfirmedRecordSurvivesSigkill) {
    constexpr int kills = 100;
    TempDirectory directory;
    std::mt19937 generator(20261222);
    std::int64_t nextFirst = 1;
    int inFlightFound = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int confirmations[2];
        ASSERT_EQ(pipe(confirmations), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(confirmations[0]);
            keepSaving(directory.path, nextFirst, confirmations[1]);
        }
        // The parent must drop its copy of the writing end, or the read until the pipe closes
        // would never finish.
        close(confirmations[1]);
        const int waitFor = std::uniform_int_distribution<int>(1, 6)(generator);
        std::int64_t lastConfirmed = readConfirmations(confirmations[0], waitFor, 0);
        spinFor(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(generator)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the store is opened again on its directory.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself: " << status;
        // Picks up numbers sent between the last one waited for and the kill.
        lastConfirmed = readConfirmations(confirmations[0], -1, lastConfirmed);
        close(confirmations[0]);
        ASSERT_GE(lastConfirmed, nextFirst) << "kill " << kill;

        const std::optional<std::string> stored = storedRecord(directory.path);
        // With 4 confirmed, 5 may already be stored although the kill came before its number was
        // sent; anything else is a lost or torn record.
        ASSERT_TRUE(stored == recordFor(lastConfirmed) || stored == recordFor(lastConfirmed + 1))
            << "kill " << kill << ": last confirmed " << lastConfirmed << ", stored starts "
            << stored.value_or("none").substr(0, 12);
        inFlightFound += stored == recordFor(lastConfirmed + 1) ? 1 : 0;
        // The gap keeps turns apart: after 4 the next child starts at 104, so a leftover 5 cannot
        // pass for its work.
        nextFirst = lastConfirmed + 100;
    }
    RecordProperty("kills", kills);
    RecordProperty("inFlightRecordFound", inFlightFound);
    std::printf("%d kills, %d found the in-flight record stored\n", kills, inFlightFound);
}

}  // namespace
}  // namespace qs

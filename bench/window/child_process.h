#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qs::bench {

// A program started by the benchmark, with its standard output readable line
// by line; stopped (SIGTERM, then SIGKILL) when the object goes.
class ChildProcess {
public:
    // Makes SIGINT and SIGTERM stop every child still running before the
    // benchmark ends, so an interrupted run leaves no Xvfb or game behind.
    static void stopChildrenOnSignal();

    // Runs `program` with `arguments` and the extra environment entries
    // ("NAME=value"); standard error goes to `errorFile`. Throws
    // std::runtime_error when it cannot start.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::string& errorFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return child; }
    // The next line of standard output that starts with `prefix`, or nothing
    // when none came within the timeout or the program ended.
    std::optional<std::string> waitForLine(const std::string& prefix, std::chrono::milliseconds timeout);
    // Asks the program to end and waits for it; true when it ended by itself
    // within the grace time.
    bool stop(std::chrono::milliseconds grace = std::chrono::milliseconds(5000));
    // Whether the program has ended (by itself or by a signal), without waiting.
    bool hasEnded();
    // How it ended, as the shell says it (its status, or 128 + the signal); -1
    // while it runs.
    int endStatus() const { return status; }

private:
    bool readMore(std::chrono::milliseconds timeout);
    void noteEnd(int waitStatus);

    pid_t child = -1;
    int output = -1;
    std::string buffered;
    bool ended = false;  // its standard output closed
    int status = -1;
};

}  // namespace qs::bench

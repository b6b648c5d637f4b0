/*
 * Starts helper programs with their standard output on a pipe, hands that output out line by line,
 * and ends and reaps them. The constructor records each pid in a process-wide table, which the
 * signal handler walks when the benchmark is interrupted. Waiting for a line drains the text
 * already buffered before it polls the pipe for more. Whichever call reaps the child passes
 * through noteEnd, which keeps the status, frees the table slot and clears the pid, so later calls
 * see that it is gone.
 */
#include "window/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace qs::bench {

namespace {
using Clock = std::chrono::steady_clock;

// The children alive, for the signal handler: lock-free slots, 0 when free.
std::array<std::atomic<pid_t>, 8> running{};

// Claims the first free slot by compare-and-swap, so the handler sees either 0 or a whole pid,
// with no lock it could deadlock on.
void remember(pid_t pid) {
    for (auto& slot : running) {
        pid_t expected = 0;
        if (slot.compare_exchange_strong(expected, pid)) {
            return;
        }
    }
}

void forget(pid_t pid) {
    for (auto& slot : running) {
        pid_t expected = pid;
        slot.compare_exchange_strong(expected, 0);
    }
}

// Runs as a signal handler, so it keeps to lock-free atomics, kill and _exit; destructors do not
// run here. SIGINT (2) ends the benchmark with status 130.
extern "C" void stopAllAndExit(int signal) {
    for (auto& slot : running) {
        if (const pid_t pid = slot.load(); pid > 0) {
            kill(pid, SIGTERM);
        }
    }
    _exit(128 + signal);
}

// The pointers reach into the strings of `texts`, so that vector must outlive the list and not
// change while it is used. The closing null is what exec expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (auto& text : texts) {
        list.push_back(text.data());
    }
    list.push_back(nullptr);
    return list;
}
}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, const std::string& errorFile) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of other children; the dup2 below gives this child a
    // standard output without that flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe: " + std::string(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp;
    for (char** entry = environ; *entry; ++entry) {
        envp.emplace_back(*entry);
    }
    envp.insert(envp.end(), environment.begin(), environment.end());
    auto argvList = pointers(argv);
    auto envList = pointers(envp);
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, argvList.data(), envList.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child must hold the only write end, or reading would never meet end of file when it
    // exits.
    close(pipeEnds[1]);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
    }
    output = pipeEnds[0];
    remember(child);
}

void ChildProcess::stopChildrenOnSignal() {
    std::signal(SIGINT, stopAllAndExit);
    std::signal(SIGTERM, stopAllAndExit);
}

ChildProcess::~ChildProcess() {
    stop();
    if (output >= 0) {
        close(output);
    }
}

// False means either a timeout or a closed pipe; only the latter sets `ended`.
bool ChildProcess::readMore(std::chrono::milliseconds timeout) {
    pollfd ready{output, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    char chunk[4096];
    const ssize_t got = read(output, chunk, sizeof chunk);
    if (got <= 0) {
        ended = true;
        return false;
    }
    buffered.append(chunk, static_cast<std::size_t>(got));
    return true;
}

std::optional<std::string> ChildProcess::waitForLine(const std::string& prefix,
                                                     std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Lines that do not match are dropped for good: waiting for "shown B " discards an earlier
        // "shown A ". An empty prefix takes any line, and a last piece without a newline is never
        // returned.
        for (std::size_t end; (end = buffered.find('\n')) != std::string::npos;) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            if (line.rfind(prefix, 0) == 0) {
                return line;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (ended || left.count() <= 0) {
            return std::nullopt;
        }
        readMore(left);
    }
}

void ChildProcess::noteEnd(int waitStatus) {
    // An exit with 3 gives 3; death by SIGTERM (15) gives 143.
    status = WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
    forget(child);
    child = -1;
}

bool ChildProcess::hasEnded() {
    int waitStatus = 0;
    if (child > 0 && waitpid(child, &waitStatus, WNOHANG) == child) {
        noteEnd(waitStatus);
    }
    return child <= 0;
}

bool ChildProcess::stop(std::chrono::milliseconds grace) {
    // Makes a second stop harmless, as when the destructor follows an explicit call.
    if (child <= 0) {
        return true;
    }
    kill(child, SIGTERM);
    const auto deadline = Clock::now() + grace;
    int waitStatus = 0;
    while (waitpid(child, &waitStatus, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie stays behind.
            waitpid(child, &waitStatus, 0);
            noteEnd(waitStatus);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    noteEnd(waitStatus);
    return true;
}

}  // namespace qs::bench

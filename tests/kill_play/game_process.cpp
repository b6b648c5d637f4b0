/*
 * Runs a program as a child process that a caller can wait for, poll or kill, and reads one record
 * from an SQLite file. Whichever of wait, endsWithin or kill reaps the child first keeps its
 * status and sets ended. After that the process id may belong to another process, so they check
 * ended before using it. The text from ending means something only once the child is reaped.
 */
#include "kill_play/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>

namespace qs::killplay {

GameProcess::GameProcess(const std::string& game, const std::vector<std::string>& arguments,
                         const std::filesystem::path& errors) {
    std::vector<std::string> words{game};
    words.insert(words.end(), arguments.begin(), arguments.end());
    child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start the game");
    }
    if (child == 0) {
        const int out = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDERR_FILENO);
            dup2(out, STDOUT_FILENO);
        }
        // execv wants writable strings and a closing null pointer, so argv points into words,
        // which must outlive the call.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(game.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    if (!ended) {
        kill();
    }
}

int GameProcess::wait() {
    if (!ended) {
        waitpid(child, &status, 0);
        ended = true;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::ending() const {
    if (WIFSIGNALED(status)) {
        return "signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    }
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

bool GameProcess::endsWithin(std::chrono::microseconds limit) {
    if (ended) {
        return true;
    }
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

bool GameProcess::waitForFile(const std::filesystem::path& file) {
    while (!std::filesystem::exists(file)) {
        // 500 microseconds with sleeps of 200 gives at most three looks at the child (near 0, 200
        // and 400) before the file is checked again.
        if (endsWithin(std::chrono::microseconds(500))) {
            // The game may write the file and end after the loop's check, so look once more.
            return std::filesystem::exists(file);
        }
    }
    return true;
}

void GameProcess::kill() {
    if (ended) {
        return;
    }
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ended = true;
}

std::optional<std::string> storedRecord(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / "properties.db";
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    sqlite3* connection = nullptr;
    std::optional<std::string> record;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, "SELECT value FROM properties WHERE name = 'terminal_data'", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // Copied now, because the text belongs to the statement and goes with
            // sqlite3_finalize.
            record = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // A failed open usually still leaves a handle to release; closing null does nothing.
    sqlite3_close(connection);
    return record;
}

}  // namespace qs::killplay

#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string>
#include <vector>

namespace qs::killplay {

// One headless run of the game on a script, as a process of its own.
class GameProcess {
public:
    // Starts `game` with `arguments` (the flags), its error output to `errors`.
    GameProcess(const std::string& game, const std::vector<std::string>& arguments,
                const std::filesystem::path& errors);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end; the exit status, or -1 when a signal ended it.
    int wait();
    // How it ended, once it has: "exit status N" or "signal N (name)".
    std::string ending() const;
    // Waits at most `limit`; true when the game ended by itself meanwhile.
    bool endsWithin(std::chrono::microseconds limit);
    // Waits until `file` exists or the game ends; false when it ended first.
    bool waitForFile(const std::filesystem::path& file);
    // kill -9, then waits for the end.
    void kill();

private:
    pid_t child = -1;
    int status = 0;
    bool ended = false;
};

// The account record stored in the data directory's properties.db, read as a
// later start would read it (a read-only connection recovers what the
// journal holds); none when there is no file or no record yet.
std::optional<std::string> storedRecord(const std::filesystem::path& dataDirectory);

}  // namespace qs::killplay

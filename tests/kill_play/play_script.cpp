/*
 * Builds the list of pages a trial can play on and random scripts of commands for them. The games
 * come from the program itself: it is run once with its output in a temporary file, and each line
 * of that table becomes a target between the lobby and the two bonus pages. A script is a fixed
 * way to the page followed by random lines that suit it. The draws come from the caller's
 * generator, so changing their number or order changes the script a given seed produces.
 */
#include "kill_play/play_script.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "kill_play/game_process.h"

namespace qs::killplay {

namespace {

int pick(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

template <std::size_t N>
std::string oneOf(std::mt19937_64& random, const std::array<const char*, N>& choices) {
    // The distribution includes both ends, hence N - 1: ten choices give indexes 0 to 9. An entry
    // listed twice is drawn twice as often.
    return choices[static_cast<std::size_t>(pick(random, 0, static_cast<int>(N) - 1))];
}

std::string waitLine(std::mt19937_64& random) {
    constexpr std::array<const char*, 6> waits{"wait 100", "wait 300", "wait 800", "wait 1500", "wait 2500", "wait 5000"};
    return oneOf(random, waits);
}

// Spin and take most of the time, double up and pick colours now and then.
std::string slotLine(std::mt19937_64& random) {
    constexpr std::array<const char*, 10> lines{"code 7", "code 7", "code 7", "code 8", "code 2",
                                                "code 6", "code 9", "code 17", "code 4", "key Space"};
    return oneOf(random, lines);
}

// Buy a pack (the sandbox store's dialog takes Return), move the selection.
std::string lobbyLine(std::mt19937_64& random) {
    constexpr std::array<const char*, 7> lines{"code 8", "code 2", "code 3", "key Return", "code 6", "code 0", "code 5"};
    return oneOf(random, lines);
}

// Tickets (a bronze one bought when none is held), cards, take or double.
std::string cardsLine(std::mt19937_64& random) {
    constexpr std::array<const char*, 9> lines{"code 4", "key Return", "code 3", "code 13", "code 14",
                                               "code 7", "code 8", "code 5", "code 19"};
    return oneOf(random, lines);
}

// Colours and suits, and collect.
std::string gambleLine(std::mt19937_64& random) {
    constexpr std::array<const char*, 6> lines{"code 2", "code 6", "code 0", "code 9", "code 7", "code 2"};
    return oneOf(random, lines);
}

// The program's own table of games, "ID WORD" a line.
std::string gameTable(const std::string& game) {
    std::string file = (std::filesystem::temp_directory_path() / "qs-kill-play-games-XXXXXX").string();
    const int descriptor = mkstemp(file.data());
    if (descriptor < 0) {
        throw std::runtime_error("cannot make a temporary file");
    }
    // Only the unique name is needed from here on, as GameProcess is given the path.
    close(descriptor);
    GameProcess lister(game, {"--list-games"}, file);
    // The program must have ended before its output is read and the file removed; if it failed,
    // the same text goes into the error.
    const int status = lister.wait();
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::filesystem::remove(file);
    if (status != 0) {
        throw std::runtime_error(game + " --list-games failed: " + text.str());
    }
    return text.str();
}

}  // namespace

std::vector<PageTarget> pageTargets(const std::string& game) {
    std::vector<PageTarget> targets{{PageTarget::Kind::lobby, 0, "lobby"}};
    std::istringstream table(gameTable(game));
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        PageTarget target{PageTarget::Kind::game, 0, ""};
        // A blank line fails here too and throws, while words after the second are ignored.
        if (!(words >> target.gameId >> target.name)) {
            throw std::runtime_error(game + " --list-games wrote \"" + line + "\", not ID WORD");
        }
        targets.push_back(target);
    }
    // Tested before the bonus pages are added, while a size of 1 still means the lobby alone.
    if (targets.size() == 1) {
        throw std::runtime_error(game + " --list-games lists no game");
    }
    targets.push_back({PageTarget::Kind::cardsBonus, 0, "cards bonus"});
    targets.push_back({PageTarget::Kind::gamblePage, 0, "gamble page"});
    return targets;
}

PlayScript playScript(const PageTarget& target, std::mt19937_64& random) {
    using Kind = PageTarget::Kind;
    std::vector<std::string> script{"wait 500"};
    if (target.kind == Kind::game) {
        script.push_back("open " + std::to_string(target.gameId));
    } else if (target.kind == Kind::cardsBonus) {
        script.push_back("code 1");
    } else if (target.kind == Kind::gamblePage) {
        script.push_back("code 4");
        script.push_back("wait 5000");  // the balance pours into the stake
    }
    // Counts the opening wait: 1 for the lobby, 2 for a game or the cards bonus, 3 for the gamble
    // page.
    const int arrival = static_cast<int>(script.size());
    const int length = pick(random, 8, 20);
    for (int line = 0; line < length; ++line) {
        // A draw of 0 out of 0 to 2 makes about a third of the lines waits, whatever the page.
        if (pick(random, 0, 2) == 0) {
            script.push_back(waitLine(random));
            continue;
        }
        switch (target.kind) {
            case Kind::game: script.push_back(slotLine(random)); break;
            case Kind::cardsBonus: script.push_back(cardsLine(random)); break;
            case Kind::gamblePage: script.push_back(gambleLine(random)); break;
            case Kind::lobby: script.push_back(lobbyLine(random)); break;
        }
    }
    return {script, arrival};
}

}  // namespace qs::killplay

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qs::killplay {

// A page a trial sets out to play on: the lobby, a game of the table, the
// cards bonus or the gamble page.
struct PageTarget {
    enum class Kind { lobby, game, cardsBonus, gamblePage };
    Kind kind = Kind::lobby;
    int gameId = 0;    // a game's
    std::string name;  // "lobby", the game's word, "cards bonus", "gamble page"
};

// The lobby, every game the program lists (--list-games) in its order, the
// cards bonus and the gamble page; throws when the program lists no game.
std::vector<PageTarget> pageTargets(const std::string& game);

// A script of headless play for one trial: from the lobby to the target page
// (the first `arrival` commands), then commands that make sense there (and do
// no harm elsewhere: only codes, keys and waits, so that the run never stops
// at a script error). Each command is one line; the caller puts a dump after each.
struct PlayScript {
    std::vector<std::string> commands;
    int arrival = 0;
};
PlayScript playScript(const PageTarget& target, std::mt19937_64& random);

}  // namespace qs::killplay

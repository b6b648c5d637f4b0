#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace qs::killplay {

// The pages a trial sets out to play on: the lobby, each of the six games in
// the lobby's order, the cards bonus and the gamble page.
inline constexpr int pageTargets = 9;
std::string targetName(int target);

// A script of headless play for one trial: from the lobby to the target page
// (the first `arrival` commands), then commands that make sense there (and do
// no harm elsewhere: only codes, keys and waits, so that the run never stops
// at a script error). Each command is one line; the caller puts a dump after each.
struct PlayScript {
    std::vector<std::string> commands;
    int arrival = 0;
};
PlayScript playScript(int target, std::mt19937_64& random);

}  // namespace qs::killplay

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qs::slotsim {

enum class Command { eval, simulate, exact, par, games, help };

struct Options {
    Command command = Command::help;
    std::string helpTopic;  // the command whose help was asked for, or empty
    int game = 0;
    int lines = 9;
    // eval
    bool free = false;
    std::optional<int> bonusSymbol;
    std::optional<std::array<int, 4>> pirates;
    // simulate
    long long spins = 0;
    std::uint64_t seed = 1;  // from the system's entropy when the command line gives none
    int threads = 1;
    int bet = 1;
    double bank = 20000;  // money units, a new account's bank
    bool uncapped = false;
    int doubleUps = 0;  // doublings tried on each win: 0 never, up to the limit for always
    bool json = false;
    // par
    std::string format = "md";  // md or html
    long long inPlaySpins = 10000000;  // base spins of each cell of the in-play table
};

// The base spins a PAR sheet simulates when --spins is not given.
inline constexpr long long parDefaultSpins = 10000000;

// The options of a command line, or the reason it is wrong.
struct ParseResult {
    Options options;
    std::string error;
};
ParseResult parseOptions(const std::vector<std::string>& arguments);

std::string usageText(const std::string& topic);

}  // namespace qs::slotsim

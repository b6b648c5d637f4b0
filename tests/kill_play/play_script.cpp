/*
 * Builds a play script in two parts: a fixed route from the lobby to the target page, then 8 to 20
 * lines drawn at random from the choices for that page. The target number picks both the route and
 * the choices. Every draw comes from the caller's generator, so how far that has advanced decides
 * the script.
 */
#include "kill_play/play_script.h"

#include <array>

namespace qs::killplay {

namespace {

// Indexed by target number, so the order has to agree with the branches in playScript: 1 to 6 are
// the games, 7 the cards bonus, 8 the gamble page.
constexpr std::array<const char*, pageTargets> targetNames{
    "lobby", "Ondavira", "Nautaro", "Tombaleth", "Silvandro", "Pirrano", "Regalune", "cards bonus", "gamble page"};

// Both ends are included, which is why oneOf passes N - 1.
int pick(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

template <std::size_t N>
std::string oneOf(std::mt19937_64& random, const std::array<const char*, N>& choices) {
    return choices[static_cast<std::size_t>(pick(random, 0, static_cast<int>(N) - 1))];
}

std::string waitLine(std::mt19937_64& random) {
    constexpr std::array<const char*, 6> waits{"wait 100", "wait 300", "wait 800", "wait 1500", "wait 2500", "wait 5000"};
    return oneOf(random, waits);
}

// Spin and take most of the time, double up and pick colours now and then.
std::string slotLine(std::mt19937_64& random) {
    // Repeating an entry gives it more weight: \"code 7\" fills three of the ten places and comes
    // up about three times in ten.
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

}  // namespace

// at() throws for a number outside the table; a negative one turns into a huge index and throws as
// well.
std::string targetName(int target) { return targetNames.at(static_cast<std::size_t>(target)); }

PlayScript playScript(int target, std::mt19937_64& random) {
    std::vector<std::string> script{"wait 500"};
    if (target >= 1 && target <= 6) {
        // The first game needs no move. Target 3 gives \"wait 500\", \"code 6\", \"code 6\",
        // \"code 7\", so its arrival is 4.
        for (int step = 1; step < target; ++step) {
            script.push_back("code 6");
        }
        script.push_back("code 7");
    } else if (target == 7) {
        script.push_back("code 1");
    } else if (target == 8) {
        script.push_back("code 4");
        script.push_back("wait 5000");  // the balance pours into the stake
    }
    // Taken before any random line is added. The opening wait keeps it at 1 or more even for the
    // lobby, so the caller can use arrival - 1 as the index of the last command of the route.
    const int arrival = static_cast<int>(script.size());
    const int length = pick(random, 8, 20);
    for (int line = 0; line < length; ++line) {
        // About one line in three is a wait, so that commands fall at different points of the
        // running animations.
        if (pick(random, 0, 2) == 0) {
            script.push_back(waitLine(random));
        } else if (target >= 1 && target <= 6) {
            script.push_back(slotLine(random));
        } else if (target == 7) {
            script.push_back(cardsLine(random));
        } else if (target == 8) {
            script.push_back(gambleLine(random));
        } else {
            script.push_back(lobbyLine(random));
        }
    }
    return {script, arrival};
}

}  // namespace qs::killplay

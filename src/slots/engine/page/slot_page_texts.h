#pragma once

#include <string>

namespace qs {

// The message line during a win presentation: 1, 11 and 21 take the
// singular, as every amount ending in the digit 1 does.
inline std::string creditsWonMessage(int credits) {
    return std::to_string(credits) + (credits % 10 == 1 ? " CREDIT" : " CREDITS") + " WON";
}

// The message line of a free spin: "16 OF 30 FREE GAMES".
inline std::string freeGamesMessage(int freeGame, int freeGames) {
    return std::to_string(freeGame) + " OF " + std::to_string(freeGames) + " FREE GAMES";
}

}  // namespace qs

#pragma once

#include <string>

#include "client/money_text.h"

namespace qs {

// The message line during a win presentation: "1 CREDIT WON", "2,500 CREDITS WON".
inline std::string creditsWonMessage(Money credits) { return creditsText(credits) + " WON"; }

// The message line of a free spin: "16 OF 30 FREE GAMES".
inline std::string freeGamesMessage(int freeGame, int freeGames) {
    return std::to_string(freeGame) + " OF " + std::to_string(freeGames) + " FREE GAMES";
}

}  // namespace qs

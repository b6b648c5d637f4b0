#pragma once

#include <string>

#include "client/money_text.h"
#include "slots/engine/page/round/auto_play_run.h"

namespace qs {

// The message line during a win presentation: "1 CREDIT WON", "2,500 CREDITS WON".
inline std::string creditsWonMessage(Money credits) { return creditsText(credits) + " WON"; }

// The message line of a free spin: "16 OF 30 FREE GAMES".
inline std::string freeGamesMessage(int freeGame, int freeGames) {
    return std::to_string(freeGame) + " OF " + std::to_string(freeGames) + " FREE GAMES";
}

// The autoplay's marker: the spins it has left, or only its name without a count.
inline std::string autoPlaySpinsLeftText(int spinsLeft) {
    return spinsLeft == AutoPlayRun::untilStopped ? "AUTO" : std::to_string(spinsLeft) + " LEFT";
}

// What the player is told when an autoplay ends by itself.
inline std::string autoPlayEndMessage(AutoPlayEnd reason) {
    switch (reason) {
        case AutoPlayEnd::spinsPlayed: return "AUTOPLAY DONE: EVERY SPIN PLAYED";
        case AutoPlayEnd::lossLimit: return "AUTOPLAY STOPPED AT THE LOSS LIMIT";
        case AutoPlayEnd::winLimit: return "AUTOPLAY STOPPED AFTER A WIN ABOVE THE WIN LIMIT";
        case AutoPlayEnd::freeGames: return "AUTOPLAY STOPPED FOR THE FREE GAMES";
        case AutoPlayEnd::balance: break;
    }
    return "AUTOPLAY STOPPED: THE BALANCE COVERS NO MORE SPINS";
}

}  // namespace qs

#pragma once

#include "account/game_round.h"
#include "account/money.h"

#include <array>

namespace qs {

// The in-memory state of one slot game, held by the account for the whole run
// and never stored itself: only an unpaid win reaches the saved record. A
// game whose rules keep more derives its own class in its folder.
class SlotGameProperties {
public:
    SlotGameProperties() = default;
    SlotGameProperties(const SlotGameProperties&) = delete;
    SlotGameProperties& operator=(const SlotGameProperties&) = delete;
    virtual ~SlotGameProperties() = default;

    int lines = 9;           // active pay lines: 1, 3, 5, 7 or 9
    int betPerLine = 1;      // credits
    bool isTaken = true;     // false from a base spin's start until its win is taken
    int freeGames = 0;       // free games awarded in the current round
    int freeGame = 0;        // free games played in the current round
    int gamble = 0;          // doublings played on the current win, up to maxDoublings
    Screen slots{};          // the screen shown
    std::array<int, 6> gambleIcons{};  // gamble history, newest first, cards 0..3
    // The history entry of the round in play, or of the last one: its screens,
    // free games, doublings and win so far (SlotRound writes it).
    GameRound round{};

    // The current win in credits. Setting it saves nothing: the round that
    // changes it ends its step with a save (SlotAccount::endStep).
    Money paid() const { return paidCredits; }
    void setPaid(Money value) { paidCredits = value; }

private:
    Money paidCredits = 0;
};

}  // namespace qs

#pragma once

#include "account/slot_game_properties.h"

namespace qs {

// Silvandro's state: the engine's, and the growing multiplier of its free games.
class SilvandroProperties final : public SlotGameProperties {
public:
    int freeGamesTotal = 0;  // free games played in the round, across all its sets
    int freeGamesMulti = 2;  // win multiplier of the current free games

    // Its own fields by name, for reports such as the state dump.
    template <class Fields>
    void describe(Fields& out) const {
        out["freeGamesTotal"] = freeGamesTotal;
        out["freeGamesMulti"] = freeGamesMulti;
    }
};

}  // namespace qs

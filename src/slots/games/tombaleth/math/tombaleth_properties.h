#pragma once

#include "account/slot_game_properties.h"

namespace qs {

// Tombaleth's state: the engine's, and the bonus symbol of a free-games round.
class TombalethProperties final : public SlotGameProperties {
public:
    int bonusSymbol = -1;  // bonus symbol of the free-games round, 0..8, or -1

    // Its own fields by name, for reports such as the state dump.
    template <class Fields>
    void describe(Fields& out) const {
        out["bonusSymbol"] = bonusSymbol;
    }
};

}  // namespace qs

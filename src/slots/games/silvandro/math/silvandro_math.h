#pragma once

#include "slots/engine/math/slot_math.h"
#include "slots/games/silvandro/math/silvandro_properties.h"

#include <string>

namespace qs {

// Game id 14: Nautaro's rules with its own tables, free games at a multiplier
// that starts at 2 and grows by one with each award, and an award in free
// games that starts a fresh set of 10 in place of the rest.
class SilvandroMath : public TypedSlotMath<SilvandroProperties> {
public:
    static constexpr int firstFreeGamesMulti = 2;  // the multiplier of a round's first set

    SilvandroMath();

    int freeSpinMultiplier(const SlotGameProperties& state) const override;
    void countFreeSpin(SlotGameProperties& state) const override;
    void endFreeGames(SlotGameProperties& state) const override;

protected:
    void awardFreeGames(SlotGameProperties& state, RandomSource& random) const override;
};

const SlotTables& silvandroTables();
const SilvandroMath& silvandroMath();

// The end message's count: "21 free game played", "11 free games played".
std::string freeGamesPlayedText(int freeGamesTotal);

}  // namespace qs

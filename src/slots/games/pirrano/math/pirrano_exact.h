#pragma once

#include "slots/engine/math/exact/exact_return.h"
#include "slots/engine/math/exact/round_model.h"

namespace qs {

// Pirrano's free-games round as a chain over the pirates on reels 2 to 5
// (4^4 states): each free spin is drawn and paid with the pirates it finds,
// opens chests around them and the ship, and leaves the pirates its ship and
// sharks make of them; an award adds free games. An awarding screen always
// pays (the ship and the island), so the round's chance of paying nothing
// is never needed and not given.
FreeRoundLaw pirranoFreeRound(int lines);
// The same round as a chain over the pirates for the moments of its win,
// each state's spins split by the pirates they leave and their award; the
// base game's screens by the row of the awarding ship.
RoundModel pirranoRoundModel(int lines);

}  // namespace qs

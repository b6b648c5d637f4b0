#pragma once

#include "slots/engine/math/game_list.h"
#include "slots/games/nautaro/nautaro.h"
#include "slots/games/ondavira/ondavira.h"
#include "slots/games/pirrano/pirrano.h"
#include "slots/games/regalune/regalune.h"
#include "slots/games/silvandro/silvandro.h"
#include "slots/games/tombaleth/tombaleth.h"

namespace qs {

// Every slot game, in the order the lobby shows them and the account makes
// their states. A game is a folder of its own under slots/games/ and one
// entry here; everything that needs the list of games reads it from here,
// through slots/games/registry/ (the math, the states, the returns) or the
// application (the pages, artwork, sounds and the state dump).
using SlotGameTable = GameList<Ondavira, Nautaro, Tombaleth, Silvandro, Pirrano, Regalune>;

}  // namespace qs

#pragma once

#include "account/terminal.h"
#include "slots/engine/math/extra_win_draw.h"
#include "slots/engine/math/slot_math.h"
#include "slots/games/slot_game_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qs {

// The ids of the slot games, in the table's order.
inline constexpr std::array<int, SlotGameTable::size> slotGameIds = SlotGameTable::ids;

// The table of games as the tools and test harnesses read it: one line per
// game in the lobby's order, its id and its word ("1 Ondavira").
std::string gameTableText();

// The math of a game by its id, or none for an id no game has.
const SlotMath* findSlotMath(int gameId);

// How a game draws its extra wins' multipliers; none for a game without extra
// wins or an id no game has.
std::optional<ExtraWinDraw> extraWinDrawOf(int gameId);

// How the account makes each game's state: the game's own class, showing a
// screen that pays nothing drawn on the game's tables. In the table's order.
std::vector<Terminal::GameState> slotGameStates();

}  // namespace qs

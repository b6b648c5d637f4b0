#pragma once

#include <vector>

#include "account/slot_game_properties.h"

namespace qs::play {

// A few screens of one game to force in place of the decided ones: some that
// pay (so that the same win comes twice in a row, often), some that award
// free games and one that pays nothing. Drawn once from the game's own
// weights with a fixed seed, so every run forces the same screens.
const std::vector<Screen>& forcedScreens(int gameId);

}  // namespace qs::play

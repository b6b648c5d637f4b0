#pragma once

#include <vector>

#include "account/game_history.h"
#include "properties/history_row.h"

namespace qs {

// A round as the store keeps it, and back. A stored screen that is not 15
// symbol numbers is left out rather than guessed at.
HistoryRow toHistoryRow(const GameRound& round);
GameRound toGameRound(const HistoryRow& row);
std::vector<GameRound> toGameRounds(const std::vector<HistoryRow>& rows);

}  // namespace qs

#pragma once

#include <cstdint>
#include <string>

namespace qs {

// One played round as the store keeps it, a row of the table "history".
struct HistoryRow {
    std::int64_t id = 0;        // increases with every round, across games
    int game = 0;               // game id
    std::int64_t time = 0;      // UTC seconds of the device clock when the round began
    int bet = 0;                // bet per line, credits
    int lines = 0;
    std::string screens;        // each screen as 15 symbol numbers, screens separated by ";"
    int freeGames = 0;          // free games awarded in the round
    int gambleSteps = 0;        // doublings played on its win
    std::int64_t win = 0;       // credits the round paid in the end (so far while it runs)

    bool operator==(const HistoryRow&) const = default;
};

}  // namespace qs

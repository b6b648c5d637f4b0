#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "account/money.h"
#include "account/slot_game_properties.h"

namespace qs {

// One round of a slot game, from the base spin to its settled win: what a
// player looks back on when a win is in doubt.
struct GameRound {
    std::int64_t id = 0;        // increases with every round, across games
    int game = 0;
    std::int64_t time = 0;      // UTC seconds of the device clock at the base spin
    int bet = 0;                // bet per line, credits
    int lines = 0;
    std::vector<Screen> screens{};  // the base spin's, then each free spin's
    int freeGames = 0;          // free games awarded
    int gambleSteps = 0;        // doublings played on the win
    Money win = 0;              // credits: what the round pays (so far while it runs)

    bool operator==(const GameRound&) const = default;
};

// The latest rounds of each game, kept for the whole run and in the store.
// Every change of a round goes to onChange, which keeps it.
class GameHistory {
public:
    static constexpr int roundsPerGame = 50;
    using Keeper = std::function<void(const GameRound& round)>;

    Keeper onChange;

    // The rounds as the store kept them (any order); later rounds get higher ids.
    void restore(std::vector<GameRound> rounds);
    // A new round of a game, the newest; the game's oldest beyond roundsPerGame goes.
    GameRound& begin(int game, std::int64_t time, int bet, int lines);
    // The round with this id, or null when it is gone (or never was).
    GameRound* find(std::int64_t id);
    // Hands the round to onChange.
    void changed(const GameRound& round) const;

    // Newest first: a game's rounds, or every game's.
    std::vector<const GameRound*> of(int game) const;
    std::vector<const GameRound*> all() const;

private:
    void trim(std::deque<GameRound>& rounds) const;

    std::map<int, std::deque<GameRound>> byGame;  // newest first
    std::int64_t nextId = 1;
};

}  // namespace qs

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "account/game_round.h"

namespace qs {

// The latest rounds of each game, kept for the whole run and in the store.
// Every change of a round goes to onChange, which keeps it.
class GameHistory {
public:
    static constexpr int roundsPerGame = 50;
    // The highest id a kept round may have: a round a second for a hundred
    // million years stays below it, and the ids after it cannot overflow.
    static constexpr std::int64_t maxRoundId = std::int64_t{1} << 62;
    using Keeper = std::function<void(const GameRound& round)>;

    Keeper onChange;

    // The rounds as the store kept them (any order); later rounds get higher
    // ids. A round whose id is below 1 or beyond maxRoundId is no round the
    // game wrote, and is left out.
    void restore(std::vector<GameRound> rounds);
    // Keeps a round as it now stands and hands it to onChange. One without
    // an id becomes its game's newest, with the next id written into it (the
    // game's oldest beyond roundsPerGame goes); one with an id replaces the
    // entry of that id, unless that is gone already (then nothing happens).
    void keep(GameRound& round);
    // The round with this id, or null when it is gone (or never was).
    const GameRound* find(std::int64_t id) const;

    // Newest first: a game's rounds, or every game's.
    std::vector<const GameRound*> of(int game) const;
    std::vector<const GameRound*> all() const;

private:
    void trim(std::deque<GameRound>& rounds) const;
    GameRound* findKept(std::int64_t id);

    std::map<int, std::deque<GameRound>> byGame;  // newest first
    std::int64_t nextId = 1;
};

}  // namespace qs

/*
 * Keeps a capped list of rounds per game, newest first, with ids running across all games. begin()
 * does not report the new round itself: the caller fills it in and passes it to changed().
 * restore() appends behind rounds already held, so it belongs before the first begin().
 */
#include "account/game_history.h"

#include <algorithm>

namespace qs {

void GameHistory::restore(std::vector<GameRound> rounds) {
    // Descending ids let push_back build newest-first lists, from which trim then cuts the oldest.
    std::sort(rounds.begin(), rounds.end(), [](const GameRound& a, const GameRound& b) { return a.id > b.id; });
    for (GameRound& round : rounds) {
        // If the highest restored id is 41, the next round gets 42.
        nextId = std::max(nextId, round.id + 1);
        byGame[round.game].push_back(std::move(round));
    }
    for (auto& [game, kept] : byGame) {
        trim(kept);
    }
}

// Adding at the front and cutting at the back of a deque leaves references to the remaining rounds
// valid; only those to a trimmed round dangle.
GameRound& GameHistory::begin(int game, std::int64_t time, int bet, int lines) {
    std::deque<GameRound>& rounds = byGame[game];
    rounds.push_front({.id = nextId++, .game = game, .time = time, .bet = bet, .lines = lines});
    trim(rounds);
    return rounds.front();
}

void GameHistory::trim(std::deque<GameRound>& rounds) const {
    if (rounds.size() > static_cast<std::size_t>(roundsPerGame)) {
        rounds.resize(roundsPerGame);
    }
}

GameRound* GameHistory::find(std::int64_t id) {
    for (auto& [game, rounds] : byGame) {
        for (GameRound& round : rounds) {
            if (round.id == id) {
                return &round;
            }
        }
    }
    return nullptr;
}

void GameHistory::changed(const GameRound& round) const {
    if (onChange) {
        onChange(round);
    }
}

// The pointers refer to the stored rounds and last only until their round is trimmed.
std::vector<const GameRound*> GameHistory::of(int game) const {
    std::vector<const GameRound*> rounds;
    if (auto found = byGame.find(game); found != byGame.end()) {
        for (const GameRound& round : found->second) {
            rounds.push_back(&round);
        }
    }
    return rounds;
}

std::vector<const GameRound*> GameHistory::all() const {
    std::vector<const GameRound*> rounds;
    for (const auto& [game, kept] : byGame) {
        for (const GameRound& round : kept) {
            rounds.push_back(&round);
        }
    }
    // The map is ordered by game, so the joined list must be sorted by id.
    std::sort(rounds.begin(), rounds.end(), [](const GameRound* a, const GameRound* b) { return a->id > b->id; });
    return rounds;
}

}  // namespace qs

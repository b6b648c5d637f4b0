/*
 * Stores rounds in one deque per game, newest first, with ids from a single counter across games.
 * During play keep() adds or overwrites a round and then reports it; restore() fills the deques
 * without reporting. Lookups return pointers into the deques, so a pointer must not be used after
 * trimming drops its round.
 */
#include "account/game_history.h"

#include <algorithm>

namespace qs {

void GameHistory::restore(std::vector<GameRound> rounds) {
    // Highest id first, so that push_back below leaves each deque newest first and trim cuts the
    // oldest.
    std::sort(rounds.begin(), rounds.end(), [](const GameRound& a, const GameRound& b) { return a.id > b.id; });
    for (GameRound& round : rounds) {
        if (round.id < 1 || round.id > maxRoundId) {
            continue;
        }
        // Rounds trimmed afterwards count too: restored ids 7 and 3 make the next one 8. The
        // maxRoundId check above keeps the + 1 from overflowing.
        nextId = std::max(nextId, round.id + 1);
        byGame[round.game].push_back(std::move(round));
    }
    for (auto& [game, kept] : byGame) {
        trim(kept);
    }
}

void GameHistory::keep(GameRound& round) {
    if (round.id == 0) {
        // The id goes into the caller's round before the copy, so keeping that object again finds
        // its entry.
        round.id = nextId++;
        std::deque<GameRound>& rounds = byGame[round.game];
        rounds.push_front(round);
        trim(rounds);
    } else if (GameRound* kept = findKept(round.id)) {
        *kept = round;
    } else {
        // Returning here also skips onChange, so a dropped round is not reported again.
        return;
    }
    if (onChange) {
        onChange(round);
    }
}

void GameHistory::trim(std::deque<GameRound>& rounds) const {
    if (rounds.size() > static_cast<std::size_t>(roundsPerGame)) {
        rounds.resize(roundsPerGame);
    }
}

namespace {

// The round of an id in the rounds by game, const or not; null when none.
template <class ByGame>
auto findIn(ByGame& byGame, std::int64_t id) -> decltype(&byGame.begin()->second.front()) {
    for (auto& [game, rounds] : byGame) {
        for (auto& round : rounds) {
            if (round.id == id) {
                return &round;
            }
        }
    }
    return nullptr;
}

}  // namespace

const GameRound* GameHistory::find(std::int64_t id) const { return findIn(byGame, id); }

GameRound* GameHistory::findKept(std::int64_t id) { return findIn(byGame, id); }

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
    // The map runs by game number, so the joined list has to be ordered by id across games.
    std::sort(rounds.begin(), rounds.end(), [](const GameRound* a, const GameRound* b) { return a->id > b->id; });
    return rounds;
}

}  // namespace qs

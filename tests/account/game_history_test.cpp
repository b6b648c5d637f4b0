#include "account/game_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace qs {
namespace {

// A round of a game at a time, kept as a new one.
GameRound newRound(GameHistory& history, int game, std::int64_t time) {
    GameRound round{.game = game, .time = time, .bet = 5, .lines = 9};
    history.keep(round);
    return round;
}

TEST(GameHistoryTest, NewRoundsComeFirstEachGameKeepsItsLatestFiftyAndEveryChangeIsKept) {
    GameHistory history;
    std::vector<GameRound> kept;
    history.onChange = [&](const GameRound& round) { kept.push_back(round); };
    const GameRound first = newRound(history, 1, 1000);
    EXPECT_EQ(first.id, 1) << "the id is written into the round kept";
    for (int round = 1; round < 55; ++round) {
        newRound(history, 1, 1000 + round);
    }
    GameRound other = newRound(history, 13, 2000);
    other.win = 40;
    history.keep(other);
    ASSERT_EQ(history.of(1).size(), 50u);
    EXPECT_EQ(history.of(1).front()->time, 1054);
    EXPECT_EQ(history.of(1).back()->time, 1005);
    EXPECT_EQ(history.find(1), nullptr);  // the first round made room
    ASSERT_EQ(kept.size(), 57u);
    EXPECT_EQ(kept.back().win, 40);
    EXPECT_EQ(history.find(other.id)->win, 40) << "a kept round replaces its entry";
    const auto all = history.all();
    ASSERT_EQ(all.size(), 51u);
    EXPECT_EQ(all[0]->game, 13);
    EXPECT_EQ(all[1]->time, 1054);
}

// A round whose entry has made room for later ones is kept no more.
TEST(GameHistoryTest, ARoundGoneFromTheHistoryIsNotKeptAgain) {
    GameHistory history;
    GameRound first = newRound(history, 1, 1000);
    for (int round = 0; round < GameHistory::roundsPerGame; ++round) {
        newRound(history, 1, 2000 + round);
    }
    int changes = 0;
    history.onChange = [&](const GameRound&) { ++changes; };
    first.win = 99;
    history.keep(first);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(history.find(first.id), nullptr);
    EXPECT_EQ(history.of(1).size(), static_cast<std::size_t>(GameHistory::roundsPerGame));
}

TEST(GameHistoryTest, RestoredRoundsKeepTheirOrderAndLaterRoundsFollowThem) {
    GameHistory history;
    history.restore({{.id = 4, .game = 1, .time = 40}, {.id = 9, .game = 1, .time = 90}, {.id = 6, .game = 17}});
    const GameRound next = newRound(history, 1, 100);
    EXPECT_EQ(next.id, 10);
    const auto rounds = history.of(1);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0]->time, 100);
    EXPECT_EQ(rounds[1]->time, 90);
    EXPECT_EQ(rounds[2]->time, 40);
}

// Ids the game never wrote (a stored row edited to the largest 64-bit
// number, or below 1) are left out: the next id would overflow after them.
TEST(GameHistoryTest, RoundsWithIdsTheGameNeverWritesAreLeftOut) {
    GameHistory history;
    history.restore({{.id = INT64_MAX, .game = 1, .time = 10},
                     {.id = GameHistory::maxRoundId + 1, .game = 1, .time = 20},
                     {.id = 0, .game = 1, .time = 30},
                     {.id = -5, .game = 1, .time = 40},
                     {.id = GameHistory::maxRoundId, .game = 13, .time = 50},
                     {.id = 7, .game = 1, .time = 60}});
    ASSERT_EQ(history.of(1).size(), 1u);
    EXPECT_EQ(history.of(1)[0]->time, 60);
    GameRound next{.game = 1, .time = 100, .bet = 5, .lines = 9};
    history.keep(next);
    EXPECT_EQ(next.id, GameHistory::maxRoundId + 1);
}

}  // namespace
}  // namespace qs

/*
 * Checks how the history orders, limits and numbers its rounds, and when it reports a change.
 */
#include "account/game_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace qs {
namespace {

TEST(GameHistoryTest, NewRoundsComeFirstEachGameKeepsItsLatestFiftyAndEveryChangeIsKept) {
    GameHistory history;
    std::vector<GameRound> kept;
    history.onChange = [&](const GameRound& round) { kept.push_back(round); };
    for (int round = 0; round < 55; ++round) {
        history.begin(1, 1000 + round, 5, 9);
    }
    GameRound& other = history.begin(13, 2000, 1, 3);
    other.win = 40;
    history.changed(other);
    // The limit counts per game: of the times 1000 to 1054, game 1 keeps 1005 to 1054, and the
    // round of game 13 pushes none out.
    ASSERT_EQ(history.of(1).size(), 50u);
    EXPECT_EQ(history.of(1).front()->time, 1054);
    EXPECT_EQ(history.of(1).back()->time, 1005);
    EXPECT_EQ(history.find(1), nullptr);  // the first round made room
    // Only changed() reports a round; the 56 calls of begin() did not.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].win, 40);
    const auto all = history.all();
    ASSERT_EQ(all.size(), 51u);
    EXPECT_EQ(all[0]->game, 13);
    EXPECT_EQ(all[1]->time, 1054);
}

TEST(GameHistoryTest, RestoredRoundsKeepTheirOrderAndLaterRoundsFollowThem) {
    GameHistory history;
    history.restore({{.id = 4, .game = 1, .time = 40}, {.id = 9, .game = 1, .time = 90}, {.id = 6, .game = 17}});
    const GameRound& next = history.begin(1, 100, 5, 9);
    // Numbering goes on from the highest restored id, 9, and not from the last in the list, 6.
    EXPECT_EQ(next.id, 10);
    const auto rounds = history.of(1);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0]->time, 100);
    EXPECT_EQ(rounds[1]->time, 90);
    EXPECT_EQ(rounds[2]->time, 40);
}

}  // namespace
}  // namespace qs

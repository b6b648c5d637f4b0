#include "lobby/games_selection.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

// The ids are deliberately not in numeric order, so the place checks also show that the list order
// is kept.
const std::vector<int> sixGames{1, 13, 18, 14, 17, 69};

TEST(GamesSelection, OpensOnPageOneWithTheFirstGameSelected) {
    GamesSelection games(sixGames);
    EXPECT_EQ(games.currentPage(), 1);
    EXPECT_EQ(games.currentSelect(), 0);
    EXPECT_EQ(games.currentGame(), 1);
    for (int place = 0; place < 6; ++place) {
        EXPECT_EQ(games.tiles()[static_cast<std::size_t>(place)].gameId, sixGames[static_cast<std::size_t>(place)]);
        EXPECT_FALSE(games.tiles()[static_cast<std::size_t>(place)].comingSoon);
    }
}

TEST(GamesSelection, SixGamesWrapInBothDirections) {
    GamesSelection games(sixGames);
    // Five steps go from place 0 to place 5, game 69; the sixth wraps to place 0 of the only page.
    for (int step = 0; step < 5; ++step) {
        games.nextGame();
    }
    EXPECT_EQ(games.currentGame(), 69);
    games.nextGame();
    EXPECT_EQ(games.currentGame(), 1);
    EXPECT_EQ(games.currentPage(), 1);
    games.previousGame();
    EXPECT_EQ(games.currentGame(), 69);
    EXPECT_EQ(games.currentSelect(), 5);
}

// Eight games: page 2 holds two games and four coming-soon tiles.
TEST(GamesSelection, PagesPastTheListHoldComingSoonTilesAndWrap) {
    GamesSelection games({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(games.pagesCount(), 2);
    games.nextPage();
    EXPECT_EQ(games.currentPage(), 2);
    EXPECT_EQ(games.currentGame(), 7);
    EXPECT_TRUE(games.tiles()[2].comingSoon);
    EXPECT_EQ(games.tiles()[2].gameId, 0);

    games.nextGame();
    EXPECT_EQ(games.currentGame(), 8);
    games.nextGame();  // the next place is coming soon: on to page 1
    EXPECT_EQ(games.currentPage(), 1);
    EXPECT_EQ(games.currentGame(), 1);

    games.previousGame();  // before the first tile: the last page, its last real tile
    EXPECT_EQ(games.currentPage(), 2);
    EXPECT_EQ(games.currentSelect(), 1);
    EXPECT_EQ(games.currentGame(), 8);

    games.previousPage();
    EXPECT_EQ(games.currentPage(), 1);
    EXPECT_EQ(games.currentSelect(), 5);  // the last real tile of page 1
    // Going back from page 1 wraps to page 2, where places 0 and 1 are real, so place 1, game 8,
    // is selected.
    games.previousPage();
    EXPECT_EQ(games.currentPage(), 2);
    EXPECT_EQ(games.currentGame(), 8);
}

// A game is selected by its id on the page that holds it; an id not in the
// list changes nothing.
TEST(GamesSelection, AGameIsSelectedByItsIdOnItsPage) {
    GamesSelection games({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(games.selectGame(8));
    EXPECT_EQ(games.currentPage(), 2);
    EXPECT_EQ(games.currentSelect(), 1);
    EXPECT_EQ(games.currentGame(), 8);
    ASSERT_TRUE(games.selectGame(6));
    EXPECT_EQ(games.currentPage(), 1);
    EXPECT_EQ(games.currentSelect(), 5);
    EXPECT_FALSE(games.selectGame(9));
    EXPECT_EQ(games.currentGame(), 6);
    EXPECT_FALSE(GamesSelection({}).selectGame(0));
}

TEST(GamesSelection, NoGamesSelectsNothing) {
    // With no real tile to land on, stepping must still return, and game id 0 means none.
    GamesSelection games({});
    games.nextGame();
    games.previousPage();
    EXPECT_EQ(games.currentGame(), 0);
    EXPECT_EQ(games.currentSelect(), 0);
}

}  // namespace
}  // namespace qs

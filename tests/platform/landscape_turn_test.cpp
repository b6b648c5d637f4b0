#include "platform/sdl/landscape_turn.h"

#include <gtest/gtest.h>

#include <random>

namespace qs {
namespace {

constexpr int windowWidth = 390;  // an upright phone's window; the game is 844 x 390

// The game's corners, and where the turn shows them: its top edge along the
// window's right edge.
TEST(LandscapeTurn, TheGamesTopLiesAlongTheWindowsRightEdge) {
    struct Case {
        double gameX, gameY, windowX, windowY;
    };
    const Case corners[] = {
        {0, 0, 390, 0},      // top left: top right
        {844, 0, 390, 844},  // top right: bottom right
        {0, 390, 0, 0},      // bottom left: top left
        {844, 390, 0, 844},  // bottom right: bottom left
    };
    for (const auto& corner : corners) {
        const RectF shown = LandscapeTurn::toWindow({corner.gameX, corner.gameY, 0, 0}, windowWidth);
        EXPECT_DOUBLE_EQ(shown.x, corner.windowX) << corner.gameX << "," << corner.gameY;
        EXPECT_DOUBLE_EQ(shown.y, corner.windowY) << corner.gameX << "," << corner.gameY;
    }
    EXPECT_TRUE(LandscapeTurn::turns(390, 844));
    EXPECT_FALSE(LandscapeTurn::turns(844, 390));
    EXPECT_FALSE(LandscapeTurn::turns(800, 800));
}

// A touch where an area shows lands inside that area of the game, for any
// area and any point of it: the pointer's turn undoes the picture's.
TEST(LandscapeTurn, ATouchOnWhatIsShownReachesIt) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> along(0, 1);
    for (int trial = 0; trial < 1000; ++trial) {
        const RectF area{along(random) * 700, along(random) * 300, 1 + along(random) * 140, 1 + along(random) * 90};
        const RectF shown = LandscapeTurn::toWindow(area, windowWidth);
        EXPECT_DOUBLE_EQ(shown.width, area.height);
        EXPECT_DOUBLE_EQ(shown.height, area.width);
        double x = shown.x + along(random) * shown.width;
        double y = shown.y + along(random) * shown.height;
        LandscapeTurn::toGame(x, y, windowWidth);
        EXPECT_TRUE(x >= area.x && x <= area.x + area.width && y >= area.y && y <= area.y + area.height)
            << "touch at " << x << "," << y;
    }
}

}  // namespace
}  // namespace qs

/*
 * Checks opaqueArea on 40 by 30 surfaces that are filled opaque and then given patches of lower
 * alpha. The expected answer is the largest full-height or full-width strip beside all the
 * patches, or an empty one when they reach every edge.
 */
#include "platform/sdl/surface_makers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs {
namespace {

struct OpaqueCase {
    const char* what;
    std::vector<SDL_Rect> seeThrough;  // pixels left partly transparent
    SDL_Rect expected;
};

TEST(OpaqueArea, IsTheLargestFullyOpaqueSideOfWhatShowsThrough) {
    // For the hole at x 5 to 6, y 20 to 21, the right side has 33 * 30 = 990 pixels, against 800
    // above, 320 below and 150 to the left.
    const std::vector<OpaqueCase> cases{
        {"all opaque", {}, {0, 0, 40, 30}},
        {"a raster's partly covered last column", {{39, 0, 1, 30}}, {0, 0, 39, 30}},
        {"a soft top edge", {{0, 0, 40, 2}}, {0, 2, 40, 28}},
        {"a hole: the widest side around it", {{5, 20, 2, 2}}, {7, 0, 33, 30}},
        {"see-through corners on every side", {{0, 0, 1, 1}, {39, 29, 1, 1}}, {}},
    };
    for (const OpaqueCase& test : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
        for (const SDL_Rect& part : test.seeThrough) {
            SDL_FillRect(surface, &part, SDL_MapRGBA(surface->format, 10, 20, 30, 200));
        }
        const SDL_Rect area = opaqueArea(*surface);
        // Empty rectangles count as equal wherever they lie, since SDL_RectEquals alone would also
        // compare their positions.
        EXPECT_TRUE(SDL_RectEquals(&area, &test.expected) || (SDL_RectEmpty(&area) && SDL_RectEmpty(&test.expected)))
            << test.what << ": " << area.x << " " << area.y << " " << area.w << " " << area.h;
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace qs

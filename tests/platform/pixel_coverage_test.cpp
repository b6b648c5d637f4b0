/*
 * Checks what is worked out from a raster's alpha: the rectangles it hides completely, and the
 * bands that hold any ink. Each case paints alpha values onto an opaque surface, and the resulting
 * sets are compared as text, so the order of the rectangles counts too.
 */
#include "platform/sdl/pixel_coverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs {
namespace {

std::string text(const RectSet& rects) {
    std::string out;
    for (const SDL_Rect& rect : rects) {
        out += "[" + std::to_string(rect.x) + " " + std::to_string(rect.y) + " " + std::to_string(rect.w) + " " +
               std::to_string(rect.h) + "]";
    }
    return out;
}

struct Paint {
    SDL_Rect where;
    Uint8 alpha;
};

struct CoverageCase {
    const char* what;
    std::vector<Paint> paints;  // over a 40x30 surface of opaque pixels
    std::string opaque;
    std::string ink;
};

TEST(PixelCoverage, OpaqueRectanglesAndInkBandsOfARaster) {
    // Ink is cut into six bands between its first and last inked row, each as wide as its widest
    // row. The glow's ink spans rows 2 to 27, so its 26 rows split into heights 4, 4, 5, 4, 4, 5;
    // the band of rows 6 to 9 is already 32 wide because the wide part begins at row 8.
    const std::vector<CoverageCase> cases{
        {"all opaque", {}, "[0 0 40 30]", "[0 0 40 30]"},
        {"a raster's partly covered last column", {{{39, 0, 1, 30}, 200}}, "[0 0 39 30]",
         "[0 0 40 5][0 5 40 5][0 10 40 5][0 15 40 5][0 20 40 5][0 25 40 5]"},
        {"a frame around a see-through hole: its four strips, the largest first",
         {{{8, 6, 24, 18}, 0}}, "[0 0 40 6][0 24 40 6][0 6 8 18][32 6 8 18]",
         "[0 0 40 5][0 5 40 5][0 10 40 5][0 15 40 5][0 20 40 5][0 25 40 5]"},
        {"a glow: transparent all round, opaque nowhere, inked in bands as wide as their rows",
         {{{0, 0, 40, 30}, 0}, {{10, 2, 20, 26}, 120}, {{4, 8, 32, 14}, 120}}, "",
         "[10 2 20 4][4 6 32 4][4 10 32 5][4 15 32 4][4 19 32 4][10 23 20 5]"},
        {"wholly transparent: no ink", {{{0, 0, 40, 30}, 0}}, "", ""},
        {"opaque pieces too small to hide much are left out",
         {{{0, 0, 40, 30}, 100}, {{2, 2, 20, 10}, 255}, {{30, 20, 3, 3}, 255}}, "[2 2 20 10]",
         "[0 0 40 5][0 5 40 5][0 10 40 5][0 15 40 5][0 20 40 5][0 25 40 5]"},
    };
    for (const CoverageCase& test : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
        for (const Paint& paint : test.paints) {
            // SDL_FillRect overwrites pixels without blending, so a later paint replaces the alpha
            // of an earlier one, as the cases with nested rectangles need.
            SDL_FillRect(surface, &paint.where, SDL_MapRGBA(surface->format, 10, 20, 30, paint.alpha));
        }
        const PixelCoverage coverage = coverageOf(*surface);
        EXPECT_TRUE(coverage.known) << test.what;
        EXPECT_EQ(text(coverage.opaque), test.opaque) << test.what;
        EXPECT_EQ(text(coverage.ink), test.ink) << test.what;
        SDL_FreeSurface(surface);
    }
}

TEST(PixelCoverage, ASurfaceWithoutAlphaIsUnknown) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(coverageOf(*surface).known);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace qs

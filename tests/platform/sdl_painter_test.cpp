/*
 * Paints small draw lists on a headless surface and reads single pixels back to check order,
 * stretching, clipping, blending and saving. The expected colours are mostly exact, because solid
 * pictures on whole-pixel positions leave no mixed edges. Other tests read the surface's running
 * statistics to see when pictures are rasterised, kept and dropped.
 */
#include "platform/sdl/sdl_painter.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "platform/headless/headless_surface.h"
#include "platform/painter_test_support.h"

namespace qs {
namespace {

using test::imageAt;
using test::solidPicture;
using test::textAt;

constexpr Color black{0, 0, 0, 255};
constexpr Color red{255, 0, 0, 255};
constexpr Color blue{0, 0, 255, 255};

// GoogleTest builds a new fixture for each test, so every test starts with a fresh surface,
// statistics that count only its own paints, and a list without commands.
class SdlPainterTest : public ::testing::Test {
protected:
    HeadlessSurface surface{200, 120};
    DrawList list;

    void SetUp() override {
        list.width = 200;
        list.height = 120;
        list.background = black;
    }

    // Every pixel of `area` has `inside`, and the ones in a 1 pixel ring around it do not.
    void expectFilled(const SDL_Rect& area, Color inside) {
        // A wrong pixel inside ends this helper at once, without checking the ring, but the
        // calling test goes on. The ring is read along the four sides only, not at its diagonal
        // corners.
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                ASSERT_EQ(surface.pixel(x, y), inside) << "at " << x << "," << y;
            }
        }
        for (int x = area.x; x < area.x + area.w; ++x) {
            EXPECT_NE(surface.pixel(x, area.y - 1), inside) << "above at " << x;
            EXPECT_NE(surface.pixel(x, area.y + area.h), inside) << "below at " << x;
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            EXPECT_NE(surface.pixel(area.x - 1, y), inside) << "left at " << y;
            EXPECT_NE(surface.pixel(area.x + area.w, y), inside) << "right at " << y;
        }
    }
};

TEST_F(SdlPainterTest, DrawsPicturesBackToFrontWhereTheListPutsThem) {
    auto redSquare = solidPicture("Red", 40, 40, "#ff0000");
    auto blueSquare = solidPicture("Blue", 20, 20, "#0000ff");
    // The squares overlap in x 40 to 49, y 50 to 59, where the later command must win. Pixel 39,49
    // is the last red one diagonally before the blue corner.
    list.commands = {imageAt(*redSquare, {10, 20, 40, 40}), imageAt(*blueSquare, {40, 50, 20, 20})};
    surface.paint(list);

    EXPECT_EQ(surface.pixel(10, 20), red);
    EXPECT_EQ(surface.pixel(39, 49), red);
    expectFilled({40, 50, 20, 20}, blue);
    EXPECT_EQ(surface.pixel(9, 20), black);
    EXPECT_EQ(surface.pixel(10, 19), black);
    EXPECT_EQ(surface.pixel(100, 100), black);
}

TEST_F(SdlPainterTest, StretchesAPictureShownAtAnotherSizeOrAspect) {
    auto square = solidPicture("Square", 10, 10, "#ff0000");
    // The picture grows twelvefold in width but threefold in height, so keeping its aspect would
    // leave part of the box black.
    list.commands = {imageAt(*square, {5, 5, 120, 30})};
    surface.paint(list);
    expectFilled({5, 5, 120, 30}, red);
}

TEST_F(SdlPainterTest, ClipRectHidesWhatFallsOutsideIt) {
    auto square = solidPicture("Red", 60, 60, "#ff0000");
    DrawCommand command = imageAt(*square, {0, 0, 60, 60});
    command.clipped = true;
    // The clip lies wholly inside the picture, so what shows is exactly the clip: x 20 to 49 and y
    // 10 to 34.
    command.clip = {20, 10, 30, 25};
    list.commands = {command};
    surface.paint(list);
    expectFilled({20, 10, 30, 25}, red);
    EXPECT_EQ(surface.pixel(5, 5), black);
    EXPECT_EQ(surface.pixel(55, 55), black);
}

TEST_F(SdlPainterTest, AClipThatMissesThePictureDrawsNothingAndLaterCommandsAreUnclipped) {
    auto square = solidPicture("Red", 20, 20, "#ff0000");
    DrawCommand clipped = imageAt(*square, {0, 0, 20, 20});
    clipped.clipped = true;
    // An empty clip must hide the whole picture rather than count as no clip, and it must not
    // carry over to the next command.
    clipped.clip = {100, 100, 0, 0};
    list.commands = {clipped, imageAt(*square, {50, 50, 20, 20})};
    surface.paint(list);
    EXPECT_EQ(surface.pixel(5, 5), black);
    expectFilled({50, 50, 20, 20}, red);
}

TEST_F(SdlPainterTest, AlphaBlendsOverWhatIsBehind) {
    auto square = solidPicture("Red", 20, 20, "#ff0000");
    auto blueSquare = solidPicture("Blue", 20, 20, "#0000ff");
    list.commands = {imageAt(*blueSquare, {0, 0, 20, 20}), imageAt(*square, {0, 0, 20, 20}, 0.5),
                     imageAt(*square, {40, 0, 20, 20}, 0)};
    surface.paint(list);
    // Half of 255 is 127.5 for both red and blue, so the tolerance of 2 allows for rounding either
    // way.
    const Color mixed = surface.pixel(10, 10);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 2);
    // This point lies inside the third picture, which has alpha 0 and so must leave the background
    // as it was.
    EXPECT_EQ(surface.pixel(50, 10), black);
}

// An opaque picture is copied rather than blended; one with transparent
// parts must still let what is behind show through them, at full strength too.
TEST_F(SdlPainterTest, APictureShowsWhatIsBehindThroughItsTransparentPartsOnly) {
    auto blueSquare = solidPicture("Blue", 40, 40, "#0000ff");
    auto halfRed = std::make_shared<VectorImage>(
        "HalfRed",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
        "<rect x=\"0\" y=\"0\" width=\"20\" height=\"40\" fill=\"#ff0000\"/></svg>",
        40, 40);
    auto redSquare = solidPicture("Red", 10, 10, "#ff0000");
    list.commands = {imageAt(*blueSquare, {0, 0, 40, 40}), imageAt(*halfRed, {0, 0, 40, 40}),
                     imageAt(*blueSquare, {60, 0, 40, 40}), imageAt(*redSquare, {70, 10, 10, 10})};
    surface.paint(list);
    expectFilled({0, 0, 20, 40}, red);
    // The right half of the picture has no ink, so the blue below must survive there although the
    // command has full alpha.
    EXPECT_EQ(surface.pixel(30, 20), blue);
    expectFilled({70, 10, 10, 10}, red);
    EXPECT_EQ(surface.pixel(85, 20), blue);
}

TEST_F(SdlPainterTest, RasterisesAPictureOncePerShownSize) {
    auto square = solidPicture("Red", 20, 20, "#ff0000");
    list.commands = {imageAt(*square, {0, 0, 20, 20}), imageAt(*square, {30, 0, 20, 20})};
    surface.paint(list);
    surface.paint(list);
    // Two copies in the list and two paints of it share one raster, since picture and size are the
    // same each time.
    EXPECT_EQ(surface.statistics().picturesRasterised, 1);

    list.commands.push_back(imageAt(*square, {60, 0, 40, 40}));
    surface.paint(list);
    // The count runs on from the earlier paints: one raster for 20 x 20 and one more for 40 x 40,
    // both of which stay cached.
    EXPECT_EQ(surface.statistics().picturesRasterised, 2);
    EXPECT_EQ(surface.statistics().cachedPictures, 2u);
}

TEST_F(SdlPainterTest, DropsPicturesNotDrawnForAWhileAndRasterisesThemAgainWhenShown) {
    auto square = solidPicture("Red", 20, 20, "#ff0000");
    // Copied while the list is still empty, so that painting the original below advances the
    // frames without drawing the picture.
    DrawList withPicture = list;
    withPicture.commands = {imageAt(*square, {0, 0, 20, 20})};
    surface.paint(withPicture);
    // The 30 extra frames take the picture's idle time well past the limit, so the test does not
    // hang on the exact frame of the removal.
    for (std::int64_t frame = 0; frame < SdlPainter::evictAfterFrames + 30; ++frame) {
        surface.paint(list);
    }
    EXPECT_EQ(surface.statistics().cachedPictures, 0u);
    surface.paint(withPicture);
    EXPECT_EQ(surface.statistics().picturesRasterised, 2);
    EXPECT_EQ(surface.pixel(10, 10), red);
}

TEST_F(SdlPainterTest, APictureThatCannotBeReadDrawsNothingAndIsNotRetried) {
    VectorImage broken("Broken", "this is not a picture", 20, 20);
    auto square = solidPicture("Red", 20, 20, "#ff0000");
    list.commands = {imageAt(broken, {0, 0, 20, 20}), imageAt(*square, {40, 0, 20, 20})};
    surface.paint(list);
    surface.paint(list);
    EXPECT_EQ(surface.pixel(10, 10), black);
    EXPECT_EQ(surface.pixel(50, 10), red);
    // One attempt for the broken picture and one raster for the red square. The failed attempt is
    // counted too, so a retry in the second paint would raise this to 3.
    EXPECT_EQ(surface.statistics().picturesRasterised, 2);
}

TEST_F(SdlPainterTest, SavedPngHoldsThePaintedPixels) {
    auto square = solidPicture("Red", 20, 20, "#ff0000");
    list.commands = {imageAt(*square, {10, 10, 20, 20})};
    surface.paint(list);
    const auto path = std::filesystem::temp_directory_path() / "qs_painter_test.png";
    surface.savePng(path.string());

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks a pixel format to suit the file, so the image is converted to one where
    // each pixel reads as a 32-bit number of alpha, red, green and blue: 0xffff0000 is opaque red.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto pixelAt = [rgba](int x, int y) {
        // The pitch is in bytes, so the row is found on a byte pointer before it is read as 32-bit
        // pixels.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    };
    EXPECT_EQ(rgba->w, 200);
    EXPECT_EQ(pixelAt(15, 15), 0xffff0000u);
    EXPECT_EQ(pixelAt(5, 5), 0xff000000u);
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(SdlPainterTest, SavingToAnUnwritablePlaceIsAClearError) {
    // The parent directory does not exist, so the file cannot be created, and the failure must
    // reach the caller as an exception.
    EXPECT_THROW(surface.savePng("/nonexistent-directory/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace qs

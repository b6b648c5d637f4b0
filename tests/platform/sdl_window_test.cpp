#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/painter_test_support.h"

namespace qs {
namespace {

// The software canvas paints on the window's surface, which SDL makes anew
// at every change of size, and with it the renderer, which destroys every
// texture made with it: the painter must let go of its own first.
TEST(SdlWindowTest, EveryResizeOfTheSoftwareCanvasPaintsAgainWithTexturesOfItsNewRenderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    std::unique_ptr<SdlWindow> window;
    try {
        // Pictures rasterised as a frame asks for them, so that every present paints.
        window = std::make_unique<SdlWindow>(WindowSettings{.width = 320, .height = 200, .pictureThreads = false});
    } catch (const std::exception& error) {
        GTEST_SKIP() << "no video driver here (set SDL_VIDEODRIVER=dummy): " << error.what();
    }
    ASSERT_EQ(window->rendererName(), "software");
    const auto picture = test::solidPicture("square", 20, 20, "#ff0000");
    TextContent text;
    text.id = 1;
    text.version = 1;
    text.text = "WIN 500";
    text.style.size = 20;
    DrawList list;
    list.commands = {test::imageAt(*picture, {10, 10, 20, 20}), test::textAt(text, {40, 10, 100, 30})};
    list.width = 320;
    list.height = 200;
    ASSERT_TRUE(window->present(list));
    for (const auto& [width, height] : {std::pair{320, 200}, {480, 300}, {200, 160}, {640, 400}}) {
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resized.window.data1 = width;
        resized.window.data2 = height;
        list.width = width;
        list.height = height;
        const std::int64_t rasterisedBefore = window->statistics().picturesRasterised;
        SDL_ClearError();
        window->dispatch(resized);
        // SDL refuses, without crashing, a texture it has destroyed while its
        // memory is not yet used again; the game crashed once it was.
        EXPECT_STREQ(SDL_GetError(), "") << width << "x" << height;
        EXPECT_TRUE(window->present(list)) << width << "x" << height;
        EXPECT_EQ(window->statistics().picturesRasterised, rasterisedBefore + 1) << width << "x" << height;
        EXPECT_EQ(window->statistics().cachedTexts, 1u);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

}  // namespace
}  // namespace qs

// The whole rendering path: a small scene in the display tree, its draw list
// from the stage, painted headless, saved as a PNG and checked by pixel.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/headless/headless_surface.h"
#include "platform/painter_test_support.h"
#include "runtime/movie_clip.h"
#include "runtime/picture.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

using test::solidPicture;

constexpr Color backdrop = rgb(0x102040);
constexpr Color green = rgb(0x00c000);
constexpr Color red = rgb(0xff0000);
constexpr Color blue = rgb(0x0000ff);
constexpr Color yellow = rgb(0xffff00);
constexpr Color magenta = rgb(0xff00ff);

// Builds the same four-part scene for each test on a 400 by 300 stage, with a hand-driven clock so
// that frames advance only when a test says so.
class DemoSceneTest : public ::testing::Test {
protected:
    // The declaration order matters: the loop is built from the clock and the stage from the loop,
    // and members are constructed from top to bottom.
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 400, 300};
    HeadlessSurface surface{400, 300};
    DrawList list;
    // Not an owner: it points into the clip that the stage holds, so it is good for as long as the
    // clip stays in the tree.
    MovieClip* blink = nullptr;

    void SetUp() override {
        stage.background = backdrop;
        addPanel();
        addReelWindow();
        addBlinkingLamp();
        addBadge();
    }

    // A picture with a caption under it, inside a plain clip.
    void addPanel() {
        auto panel = std::make_shared<Container>();
        panel->name = "panel_mc";
        panel->x = 20;
        panel->y = 20;
        panel->addChild(std::make_shared<Picture>(solidPicture("Panel", 100, 60, "#00c000")));
        TextStyle style;
        style.size = 22;
        style.bold = true;
        style.align = TextAlign::center;
        auto caption = std::make_shared<TextField>("DEMO", style, 100, 30);
        caption->name = "caption_txt";
        caption->y = 70;
        panel->addChild(caption);
        stage.addChild(panel);
    }

    // A tall strip seen through a clip window, as reels are.
    void addReelWindow() {
        auto window = std::make_shared<Container>();
        window->name = "reel_mc";
        window->x = 200;
        window->y = 20;
        // The clip is in the window's own coordinates, so on the stage it shows x 200 to 259 and y
        // 20 to 79.
        window->clipRect = RectF{0, 0, 60, 60};
        auto strip = std::make_shared<Picture>(solidPicture("Strip", 60, 120, "#ff0000"));
        // The strip reaches from y -10 to 110 on the stage, past the window at both ends, so the
        // pixel checks above and below can catch a clip that is not applied.
        strip->y = -30;
        window->addChild(strip);
        stage.addChild(window);
    }

    // Three frames: a blue lamp on frame 1, a yellow one on frames 2 and 3,
    // moving 40 pixels right on every frame.
    void addBlinkingLamp() {
        auto clip = std::make_shared<MovieClip>(3);
        clip->name = "lamp_mc";
        clip->y = 200;
        clip->addTimelineChild(std::make_shared<Picture>(solidPicture("LampOff", 30, 30, "#0000ff")), 1, 1);
        clip->addTimelineChild(std::make_shared<Picture>(solidPicture("LampOn", 30, 30, "#ffff00")), 2, 3);
        // The animator is stored in the clip itself, so it captures a plain pointer; a shared one
        // would make the clip keep itself alive.
        MovieClip* raw = clip.get();
        // Frames count from 1, which puts the lamp at x 50, 90 and 130.
        clip->addFrameAnimator([raw](int frame) { raw->x = 50 + (frame - 1) * 40; });
        clip->play();
        blink = raw;
        stage.addChild(clip);
    }

    // A vector shape, scaled up twice by its parent.
    void addBadge() {
        auto holder = std::make_shared<Container>();
        holder->x = 300;
        holder->y = 200;
        holder->scaleX = 2;
        holder->scaleY = 2;
        auto badge = std::make_shared<Shape>();
        badge->rect(0, 0, 25, 25, Fill::solid(magenta));
        holder->addChild(badge);
        stage.addChild(holder);
    }

    // Both steps are needed after each change: the stage refills the list from the tree as it is
    // now, then the surface paints that list.
    void render() {
        stage.buildDrawList(list);
        surface.paint(list);
    }
};

TEST_F(DemoSceneTest, RendersTheTreeWhereItsNodesAre) {
    render();
    EXPECT_EQ(surface.pixel(5, 5), backdrop);
    EXPECT_EQ(surface.pixel(20, 20), green);
    // The panel starts at 20, 20 and its picture is 100 by 60, so 119, 79 is its last pixel and x
    // 120 is already outside.
    EXPECT_EQ(surface.pixel(119, 79), green);
    EXPECT_EQ(surface.pixel(120, 50), backdrop);

    int captionInk = 0;
    // The caption box is the panel's y 20 plus its own 70, so rows 90 to 119 are searched.
    // Counting bright pixels instead of comparing exact ones keeps the test independent of the
    // glyph shapes.
    for (int y = 90; y < 120; ++y) {
        for (int x = 20; x < 120; ++x) {
            const Color c = surface.pixel(x, y);
            captionInk += c.r > 200 && c.g > 200 && c.b > 200;
        }
    }
    EXPECT_GT(captionInk, 40);

    EXPECT_EQ(surface.pixel(200, 20), red);
    EXPECT_EQ(surface.pixel(259, 79), red);
    EXPECT_EQ(surface.pixel(230, 85), backdrop);  // the strip goes on below its window
    EXPECT_EQ(surface.pixel(230, 15), backdrop);

    EXPECT_EQ(surface.pixel(300, 200), magenta);
    // The 25 unit square doubled by its holder covers 50 pixels, from 300 to 349 and from 200 to
    // 249.
    EXPECT_EQ(surface.pixel(349, 249), magenta);
    EXPECT_EQ(surface.pixel(351, 251), backdrop);
}

TEST_F(DemoSceneTest, TheTimelineAnimatesFrameByFrameOnTheClock) {
    struct Step {
        int frame;
        int lampX;
        Color lamp;
    };
    // The last step expects frame 1 again, which checks that the clip loops after frame 3 and that
    // the lamp returns to x 50 and to blue.
    const Step steps[] = {{1, 50, blue}, {2, 90, yellow}, {3, 130, yellow}, {1, 50, blue}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        ASSERT_EQ(blink->currentFrame(), step.frame);
        render();
        EXPECT_EQ(surface.pixel(step.lampX + 15, 215), step.lamp);
        // Five pixels left of the lamp must be background, so a lamp drawn too far left, or left
        // behind from an earlier frame, is noticed.
        EXPECT_EQ(surface.pixel(step.lampX - 5, 215), backdrop);
        // The integer division drops any fraction of a millisecond, so one more is added to be
        // sure that the frame is due.
        loop.advance(1000 / EventLoop::defaultFrameRate + 1);
    }
}

TEST_F(DemoSceneTest, TheSavedScreenshotHoldsTheScene) {
    render();
    const std::string path = std::string(QS_BINARY_DIR) + "/demo_scene.png";
    surface.savePng(path);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded image may have another pixel layout; converting it to ARGB8888 lets each pixel be
    // compared as one 32-bit number, alpha first.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto at = [pixels](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width times 4, so the row is found in
        // bytes before x is applied in pixels.
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    };
    EXPECT_EQ(pixels->w, 400);
    EXPECT_EQ(pixels->h, 300);
    EXPECT_EQ(at(50, 50), 0xff00c000u);
    EXPECT_EQ(at(230, 50), 0xffff0000u);
    EXPECT_EQ(at(5, 5), 0xff102040u);
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(loaded);
}

TEST_F(DemoSceneTest, AStillSceneIsNotRasterisedAgain) {
    render();
    const auto first = surface.statistics();
    // Ten frames take the three-frame clip round more than three times, so the blue lamp comes
    // back repeatedly and must not be rasterised again.
    for (int frame = 0; frame < 10; ++frame) {
        loop.advance(1000 / EventLoop::defaultFrameRate + 1);
        render();
    }
    const auto later = surface.statistics();
    EXPECT_EQ(later.picturesRasterised, first.picturesRasterised + 1);  // the lamp's second picture
    EXPECT_EQ(later.textsRendered, first.textsRendered);
}

}  // namespace
}  // namespace qs

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/painter_test_support.h"
#include "platform/sdl/sdl_painter.h"

namespace qs {
namespace {

// The surfaces and the draw lists share this size, so a whole frame is 240 x 160 = 38400 pixels.
constexpr int width = 240;
constexpr int height = 160;

// A painter on SDL's software renderer over its own surface.
struct SoftwareTarget {
    // Members are initialised in the order of their declaration, surface, renderer, painter, so
    // the renderer already exists when it is handed to the painter here. Moving the painter above
    // the renderer would pass on an uninitialised pointer.
    explicit SoftwareTarget(std::function<void()> picturesFinished = {},
                            unsigned threads = SdlPainter::defaultPictureThreads())
        : painter(std::make_unique<SdlPainter>(renderer, SdlPainter::defaultBudgetBytes, std::move(picturesFinished),
                                               threads)) {}

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlPainter> painter;

    ~SoftwareTarget() {
        // Teardown runs against the order of creation: the painter goes while its renderer still
        // exists, and the renderer while the surface it draws on does.
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool samePixels(const SoftwareTarget& other) const {
        // Both surfaces have the same size and format, hence the same pitch, so a single
        // comparison of pitch times height bytes covers every row.
        return std::memcmp(surface->pixels, other.surface->pixels,
                           static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(height)) == 0;
    }
};

// Gradients with a soft-edged disc: stretching and blending both show in
// them. Those of even index are opaque, so that copies may hide what is
// under them.
std::shared_ptr<VectorImage> gradientPicture(int index, int designWidth, int designHeight) {
    // An even index gets square corners (rx 0) and so covers its whole box; an odd one gets
    // corners of radius 6 that stay see-through. The disc's radius is a whole-number division: a
    // 60 x 40 picture gives 40 / 3 = 13.
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << designWidth << "\" height=\"" << designHeight
        << "\"><defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"100%\"><stop offset=\"0%\" "
           "stop-color=\"#"
        << (index % 2 ? "ff8040" : "40a0ff") << "\"/><stop offset=\"100%\" stop-color=\"#203010\"/>"
        << "</linearGradient></defs><rect width=\"" << designWidth << "\" height=\"" << designHeight
        << "\" rx=\"" << (index % 2 ? 6 : 0) << "\" fill=\"url(#g)\"/><circle cx=\"" << designWidth / 2 << "\" cy=\"" << designHeight / 2
        << "\" r=\"" << std::min(designWidth, designHeight) / 3 << "\" fill=\"#ffffff\" fill-opacity=\"0.6\"/></svg>";
    return std::make_shared<VectorImage>("gradient" + std::to_string(index), svg.str(), designWidth, designHeight);
}

// A picture of the given design size from the inside of its SVG document.
std::shared_ptr<VectorImage> svgPicture(const std::string& name, int designWidth, int designHeight,
                                        const std::string& inside) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(designWidth) +
                            "\" height=\"" + std::to_string(designHeight) + "\">" + inside + "</svg>";
    return std::make_shared<VectorImage>(name, svg, designWidth, designHeight);
}

// A rim opaque around a see-through hole, with a faint halo outside it: it
// hides only its four strips. And a glow fading to nothing before its edges:
// it changes only its inked middle.
std::shared_ptr<VectorImage> rimPicture() {
    // The even-odd rule cuts the inner rectangle, 12 to 48 by 12 to 32, out of the outer one, 4 to
    // 56 by 4 to 40, which leaves an opaque ring 8 units thick on each side.
    return svgPicture("rim", 60, 44,
                      "<rect x=\"1\" y=\"1\" width=\"58\" height=\"42\" rx=\"8\" fill=\"none\" stroke=\"#ffd25a\" "
                      "stroke-opacity=\"0.3\" stroke-width=\"2\"/><path fill-rule=\"evenodd\" fill=\"#b07a22\" "
                      "d=\"M4,4 H56 V40 H4 Z M12,12 H48 V32 H12 Z\"/>");
}

std::shared_ptr<VectorImage> glowPicture() {
    // The gradient holds an opacity of 0.8 out to half its radius and then falls to 0, so the
    // corners of the box get no ink at all.
    return svgPicture("glow", 70, 50,
                      "<defs><radialGradient id=\"r\"><stop offset=\"0.5\" stop-color=\"#ffd65a\" "
                      "stop-opacity=\"0.8\"/><stop offset=\"1\" stop-color=\"#ffd65a\" stop-opacity=\"0\"/>"
                      "</radialGradient></defs><rect width=\"70\" height=\"50\" rx=\"12\" fill=\"url(#r)\"/>");
}

// One thing on show, either a picture or a text. The clip is filled in even while it is switched
// off, so that toggling clipped is enough to bring it into effect.
struct Sprite {
    int picture = 0;  // index into the pictures; -1 for a text
    RectF where;
    double alpha = 1;
    bool clipped = false;
    RectF clip;
    int text = 0;  // index into the texts
};

class RandomScene {
public:
    explicit RandomScene(unsigned seed) : random(seed) {
        // The sizes differ in both directions: index 0 is 20 x 30, index 3 is 59 x 41, since 3 *
        // 17 = 51 leaves 11 after the modulo by 40.
        for (int i = 0; i < 5; ++i) {
            pictures.push_back(gradientPicture(i, 20 + i * 13, 30 + (i * 17) % 40));
        }
        pictures.push_back(rimPicture());
        pictures.push_back(glowPicture());
        for (int i = 0; i < 3; ++i) {
            // Each text has its own heap address, which draw commands point to and which stays the
            // same while change() rewrites the text in place.
            auto text = std::make_unique<TextContent>();
            text->id = 1000 + static_cast<std::uint64_t>(i);
            text->text = "WIN " + std::to_string(i);
            text->style.size = 14;
            text->boxWidth = 80;
            text->boxHeight = 20;
            texts.push_back(std::move(text));
        }
        // Sprites come last because randomSprite() picks by modulo of the number of pictures and
        // texts, which must not be zero by then.
        for (int i = 0; i < 12; ++i) {
            sprites.push_back(randomSprite());
        }
    }

    // One to three changes of what is shown, as a step of a game's animation makes.
    void change() {
        const int changes = static_cast<int>(random() % 3) + 1;
        for (int i = 0; i < changes; ++i) {
            Sprite& sprite = sprites[random() % sprites.size()];
            // Values 0 to 5 change one sprite or the set of sprites, and 6 falls to the default,
            // which rewrites a text. That text may be shown by several sprites or by none, so some
            // steps change nothing visible.
            switch (random() % 7) {
                case 0: sprite.where.x += between(-30, 30); break;
                case 1: sprite.where.width = between(8, 120); break;
                case 2: sprite.alpha = between(0, 100) / 100.0; break;
                case 3: sprite.clipped = !sprite.clipped; break;
                // The position drawn is 0 to size - 1, so a new sprite goes in below at least one
                // other and shifts the drawing order of those after it.
                case 4: sprites.insert(sprites.begin() + static_cast<long>(random() % sprites.size()), randomSprite()); break;
                // At least two sprites stay, which also keeps the modulo by the number of sprites
                // above valid.
                case 5: if (sprites.size() > 2) sprites.erase(sprites.begin() + static_cast<long>(random() % sprites.size())); break;
                default: {
                    TextContent& text = *texts[random() % texts.size()];
                    text.text = "WIN " + std::to_string(random() % 1000);
                    // The text keeps its address and id when its words change, so the version is
                    // what tells the new content from the old.
                    ++text.version;
                }
            }
        }
    }

    // The commands point into this scene's pictures and texts, so a list has to be painted before
    // change() rewrites a text and while the scene still exists.
    DrawList list() const {
        DrawList out;
        out.width = width;
        out.height = height;
        out.background = rgb(0x101830);
        for (const Sprite& sprite : sprites) {
            DrawCommand command = sprite.picture >= 0 ? test::imageAt(*pictures[sprite.picture], sprite.where, sprite.alpha)
                                                      : test::textAt(*texts[sprite.text], sprite.where);
            // Set here for both kinds, since textAt() leaves the alpha at its default.
            command.alpha = sprite.alpha;
            command.clipped = sprite.clipped;
            command.clip = sprite.clip;
            out.commands.push_back(command);
        }
        return out;
    }

private:
    // Gives whole numbers with both ends included: between(-30, 30) takes a remainder of 0 to 60
    // and adds it to -30.
    double between(int low, int high) { return low + static_cast<double>(random() % (high - low + 1)); }

    // Positions and sizes off the pixel grid and uneven scales, as the pages have.
    Sprite randomSprite() {
        Sprite sprite;
        // About one sprite in four is a text; the rest choose among the gradients, the rim and the
        // glow.
        sprite.picture = random() % 4 == 0 ? -1 : static_cast<int>(random() % pictures.size());
        sprite.text = static_cast<int>(random() % texts.size());
        sprite.where = {between(-20, 220) + 0.3, between(-20, 140) + 0.6, between(10, 110) + 0.5, between(10, 90)};
        sprite.alpha = random() % 3 == 0 ? between(20, 90) / 100.0 : 1;
        sprite.clipped = random() % 3 == 0;
        // The clip starts up to 10 before or 30 after the sprite's corner, so it may cover the
        // sprite, cut it or miss it: a sprite 10.5 wide is missed by a clip that begins 20 to its
        // right.
        sprite.clip = {sprite.where.x + between(-10, 30), sprite.where.y + between(-10, 30), between(20, 100),
                       between(20, 80)};
        return sprite;
    }

    std::mt19937 random;
    std::vector<std::shared_ptr<VectorImage>> pictures;
    std::vector<std::unique_ptr<TextContent>> texts;
    std::vector<Sprite> sprites;
};

// Painting only what changed leaves, after every step of any sequence, the
// very pixels that painting the whole frame gives.
TEST(PartialPaint, EveryStepMatchesAWholeFramePixelForPixel) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        RandomScene scene(seed);
        // Both targets live through all steps of a seed, so an area that partial wrongly leaves
        // alone keeps its old pixels and shows up in the comparison.
        SoftwareTarget partial;
        SoftwareTarget whole;
        long paintedPixels = 0;
        for (int step = 0; step < 40; ++step) {
            const DrawList list = scene.list();
            for (const SDL_Rect& area : partial.painter->paintChanges(list)) {
                paintedPixels += static_cast<long>(area.w) * area.h;
            }
            // The renderer may queue its drawing, so it is flushed before the surface's pixels are
            // read directly.
            SDL_RenderFlush(partial.renderer);
            whole.painter->paint(list);
            SDL_RenderFlush(whole.renderer);
            ASSERT_TRUE(partial.samePixels(whole)) << "seed " << seed << ", step " << step;
            scene.change();
        }
        // Small changes paint small areas: well under a whole frame per step.
        EXPECT_LT(paintedPixels, 40L * width * height / 2) << "seed " << seed;
    }
}

// A glow breathing under a rim, as the lobby's selected tile: each step
// repaints only the glow's fringe that the rim does not hide, pixel for pixel
// as a whole frame.
TEST(PartialPaint, AGlowBreathingUnderARimRepaintsOnlyItsVisibleFringe) {
    const auto backdrop = gradientPicture(0, 240, 160);
    const auto glow = glowPicture();
    const auto rim = rimPicture();
    SoftwareTarget partial;
    SoftwareTarget whole;
    // The fractional corner puts the glow's edges between pixels, where rounding an area too
    // tightly would leave stale pixels behind.
    const RectF glowBox{40.3, 30.6, 140, 100};
    for (int step = 0; step < 12; ++step) {
        DrawList list;
        list.width = width;
        list.height = height;
        list.commands.push_back(test::imageAt(*backdrop, {0, 0, width, height}));
        // Only this alpha differs between steps, rising from 0.55 to 0.99; the backdrop and the
        // rim stay as they were.
        list.commands.push_back(test::imageAt(*glow, glowBox, 0.55 + step * 0.04));
        list.commands.push_back(test::imageAt(*rim, {glowBox.x + 10, glowBox.y + 10, 120, 80}));
        long painted = 0;
        for (const SDL_Rect& area : partial.painter->paintChanges(list)) {
            painted += static_cast<long>(area.w) * area.h;
        }
        SDL_RenderFlush(partial.renderer);
        whole.painter->paint(list);
        SDL_RenderFlush(whole.renderer);
        ASSERT_TRUE(partial.samePixels(whole)) << "step " << step;
        // The first step has no earlier frame to build on and is left out. After it, each step
        // must stay below two thirds of the glow's 140 x 100 box, about 9333 pixels.
        if (step > 0) {
            EXPECT_LT(painted, static_cast<long>(glowBox.width * glowBox.height) * 2 / 3) << "step " << step;
        }
    }
}

TEST(PartialPaint, AnUnchangedListPaintsNothingAndRepaintAllPaintsItWhole) {
    RandomScene scene(7);
    SoftwareTarget target;
    const DrawList list = scene.list();
    EXPECT_EQ(target.painter->paintChanges(list).size(), 1u);
    EXPECT_TRUE(target.painter->paintChanges(list).empty());
    target.painter->repaintAll();
    const auto areas = target.painter->paintChanges(list);
    // Stops the test here if the count is wrong, since front() below needs an area to exist.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.front().w * areas.front().h, width * height);
}

TEST(PartialPaint, WithoutWaitingAListWhosePicturesAreNotReadyPaintsNothingUntilTheyAre) {
    std::mutex mutex;
    std::condition_variable signal;
    int finished = 0;
    SoftwareTarget target([&] {
        std::lock_guard lock(mutex);
        ++finished;
        signal.notify_all();
    });
    const auto picture = gradientPicture(1, 60, 40);
    DrawList list;
    list.width = width;
    list.height = height;
    list.commands.push_back(test::imageAt(*picture, {10, 10, 90, 40}));
    // The worker may finish the picture before the frame asks for it (the
    // main thread can be held up on a loaded machine): then it is painted
    // at once, which is just as right.
    const auto first = target.painter->paintChanges(list, false);
    if (!first.empty()) {
        EXPECT_EQ(first.size(), 1u);
        EXPECT_FALSE(target.painter->picturesPending());
        return;
    }
    EXPECT_TRUE(target.painter->picturesPending());
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(signal.wait_for(lock, std::chrono::seconds(10), [&] { return finished > 0; }));
    }
    EXPECT_EQ(target.painter->paintChanges(list, false).size(), 1u);
    EXPECT_FALSE(target.painter->picturesPending());
}

TEST(PartialPaint, WithoutThreadsAFramesPicturesAreRasterisedAsItAsksForThem) {
    // With no threads there is nobody to finish the picture later, so even a call that does not
    // wait has it ready and paints at once.
    SoftwareTarget target({}, 0);
    const auto picture = gradientPicture(3, 60, 40);
    DrawList list;
    list.width = width;
    list.height = height;
    list.commands.push_back(test::imageAt(*picture, {10, 10, 90, 40}));
    EXPECT_EQ(target.painter->paintChanges(list, false).size(), 1u);
    EXPECT_FALSE(target.painter->picturesPending());
}

// One raster gives both forms of a picture: stretched to the size where it is
// drawn whole, as rasterised where its own clip cuts it.
TEST(PartialPaint, APictureDrawnWholeAndCutInOneFrameIsRasterisedOnce) {
    SoftwareTarget target;
    const auto picture = gradientPicture(2, 60, 40);
    DrawList list;
    list.width = width;
    list.height = height;
    list.commands.push_back(test::imageAt(*picture, {0, 0, 90, 40}));
    DrawCommand cut = test::imageAt(*picture, {100, 50, 90, 40});
    cut.clipped = true;
    // The clip keeps the left 45 of the picture's 90 pixels, which makes this copy the cut one
    // while its destination size equals the first's.
    cut.clip = {100, 50, 45, 40};
    list.commands.push_back(cut);
    target.painter->paint(list);
    // One raster but two cached entries: the stretched form and the form as rasterised are counted
    // separately.
    EXPECT_EQ(target.painter->statistics().picturesRasterised, 1);
    EXPECT_EQ(target.painter->statistics().cachedPictures, 2u);
}

}  // namespace
}  // namespace qs

/*
 * Paints single text commands on a 320 by 200 headless surface and judges them by the pixels that
 * are no longer black. The tests alter the fixture's one TextContent, and paintIn wraps it in a
 * draw list, paints it and returns the bounds of the ink. The surface keeps rendered text between
 * paints, so a test that changes the content under the same id and scale raises the version first.
 * One test compares the ink with the layout's own measure, another counts the renderings.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_surface.h"
#include "platform/painter_test_support.h"
#include "runtime/text_layout.h"

namespace qs {
namespace {

using test::textAt;

constexpr Color black{0, 0, 0, 255};

// Bounds of the ink. The start values are extremes, so the first lit pixel replaces all four. The
// edges are inclusive: a box from 50 that is 200 wide ends at 250, and the tests check right <
// 250.
struct LitArea {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int count = 0;
    bool empty() const { return count == 0; }
};

// Counts each pixel that differs from black, so the faint edge of a letter is ink too. This holds
// only on a black background.
LitArea litArea(const HeadlessSurface& surface) {
    LitArea area;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) != black) {
                area.left = std::min(area.left, x);
                area.right = std::max(area.right, x);
                area.top = std::min(area.top, y);
                area.bottom = std::max(area.bottom, y);
                ++area.count;
            }
        }
    }
    return area;
}

class TextRenderingTest : public ::testing::Test {
protected:
    HeadlessSurface surface{320, 200};
    DrawList list;
    TextContent text;

    void SetUp() override {
        list.width = 320;
        list.height = 200;
        // Must be the colour litArea compares with, or the whole surface would count as ink.
        list.background = black;
        text.id = 1;
        text.version = 1;
        text.text = "WIN 500";
        text.style.size = 20;
        text.boxWidth = 200;
        text.boxHeight = 30;
    }

    // The box places the command on the surface, while text.boxWidth and text.boxHeight are a
    // separate pair that the tests set themselves.
    LitArea paintIn(RectF box, double scale = 1) {
        list.commands = {textAt(text, box, scale)};
        surface.paint(list);
        return litArea(surface);
    }
};

TEST_F(TextRenderingTest, DrawsInsideItsBoxAndNowhereElse) {
    const LitArea area = paintIn({50, 40, 200, 30});
    // An empty area has left at 1 << 30 and right at -1, so all four bounds below would pass with
    // nothing drawn.
    ASSERT_FALSE(area.empty());
    EXPECT_GE(area.left, 50);
    EXPECT_LT(area.right, 250);
    EXPECT_GE(area.top, 40);
    EXPECT_LT(area.bottom, 70);
}

TEST_F(TextRenderingTest, UsesTheStyleColour) {
    text.style.color = rgb(0xff0000);
    paintIn({50, 40, 200, 30});
    bool sawRed = false;
    for (int y = 40; y < 70; ++y) {
        for (int x = 50; x < 250; ++x) {
            const Color c = surface.pixel(x, y);
            // Red blended into black gives only darker reds, so green and blue stay 0 even on soft
            // edges.
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            sawRed = sawRed || c.r == 255;
        }
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(TextRenderingTest, AShadowLiesUnderTheTextOneUnitDownAndRight) {
    text.style.color = rgb(0xffffff);
    text.style.shadow = rgb(0x0000ff);
    const LitArea area = paintIn({50, 40, 200, 30}, 2);
    int shadowOnly = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const Color c = surface.pixel(x, y);
            // White text raises red along with blue, so much blue with little red is shadow that
            // no letter covers. The comparison adds 0 or 1.
            shadowOnly += c.b > 200 && c.r < 40;
        }
    }
    EXPECT_GT(shadowOnly, 20);
    for (int x = area.left; x <= area.right; ++x) {  // the lowest row is the shadow's alone
        const Color c = surface.pixel(x, area.bottom);
        // Black gaps between the letters pass as 0 >= 0, so the row need not be solid.
        EXPECT_GE(c.b, c.r);
    }
}

TEST_F(TextRenderingTest, AlignsEachWayInsideTheBox) {
    struct Case {
        TextAlign align;
        int minLeft, maxLeft, minRight, maxRight;  // where the ink may start and end
    };
    // The ranges are wide so as not to depend on exact glyph widths: centred ink 80 wide would run
    // from 60 to 140, well within its limits. maxLeft is inclusive, maxRight exclusive.
    const Case cases[] = {
        {TextAlign::left, 0, 6, 0, 150},
        {TextAlign::center, 40, 100, 100, 160},
        {TextAlign::right, 50, 200, 188, 200},
    };
    for (const Case& c : cases) {
        text.style.align = c.align;
        // The id stays the same, so the version is what marks the new alignment as changed
        // content.
        ++text.version;
        const LitArea area = paintIn({0, 0, 200, 30});
        SCOPED_TRACE(static_cast<int>(c.align));
        EXPECT_GE(area.left, c.minLeft);
        EXPECT_LE(area.left, c.maxLeft);
        EXPECT_GE(area.right, c.minRight);
        EXPECT_LT(area.right, c.maxRight);
    }
}

TEST_F(TextRenderingTest, MultilineWrapsWordsInTheBoxWidth) {
    text.text = "Three free games are waiting for you";
    text.boxWidth = 120;
    text.boxHeight = 150;
    text.multiline = true;
    const LitArea wrapped = paintIn({10, 10, 120, 150});
    EXPECT_GE(wrapped.left, 10);
    EXPECT_LT(wrapped.right, 130);
    // One line at size 20 cannot ink more than 60 rows, so shrinking the sentence onto a single
    // line would fail here.
    EXPECT_GT(wrapped.bottom - wrapped.top, 3 * 20);  // several lines at full size
}

TEST_F(TextRenderingTest, ALineTooLongForItsBoxIsDrawnSmallerInsideIt) {
    text.text = "WIN 500 CREDITS";
    const LitArea full = paintIn({10, 10, 300, 30});
    text.boxWidth = 120;
    ++text.version;
    const LitArea shrunk = paintIn({10, 10, 120, 30});
    EXPECT_GE(shrunk.left, 10);
    EXPECT_LT(shrunk.right, 130);
    // Shrunk as a whole, not squeezed sideways: the letters are lower too.
    const double widthRatio = double(shrunk.right - shrunk.left) / (full.right - full.left);
    const double heightRatio = double(shrunk.bottom - shrunk.top) / (full.bottom - full.top);
    EXPECT_LT(widthRatio, 0.85);
    // A sideways squeeze would leave heightRatio at 1, more than 0.15 away from a widthRatio below
    // 0.85 and so outside the 0.12 allowed.
    EXPECT_NEAR(heightRatio, widthRatio, 0.12);
}

TEST_F(TextRenderingTest, ALongPathLosesItsMiddleToStayInsideItsBox) {
    text.text = "/home/player/.local/share/quillon/slots/properties.db";
    text.style.size = 12;
    text.boxWidth = 150;
    const LitArea area = paintIn({10, 10, 150, 30});
    EXPECT_GE(area.left, 10);
    EXPECT_LT(area.right, 160);
    // The box ends at 160, so the shortened path may leave only a narrow gap before that edge.
    EXPECT_GT(area.right, 140);  // as much of it as fits
}

TEST_F(TextRenderingTest, TextThatCannotFitStillStaysInsideItsBox) {
    text.style.size = 40;
    // Only the command's box is 12 high; text.boxHeight keeps the fixture's 30.
    const LitArea area = paintIn({0, 0, 200, 12});
    ASSERT_FALSE(area.empty());
    EXPECT_LT(area.bottom, 12);
}

// The layout check reads the inked rows from the measure: they must be
// where the painter puts the ink.
TEST_F(TextRenderingTest, TheMeasuredInkIsWhereThePainterDraws) {
    struct Case {
        const char* words;
        double size;
        TextAlign align;
        bool multiline;
    };
    // The words vary the inked rows: "gypsy jolly" has descenders, "WIN 500" has none, and the
    // sentence is long enough to wrap.
    const Case cases[] = {
        {"WIN 500", 20, TextAlign::left, false},
        {"gypsy jolly", 26, TextAlign::center, false},
        {"Three free games are waiting for you", 18, TextAlign::right, true},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 22, TextAlign::center, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        text.text = c.words;
        text.style.size = c.size;
        text.style.align = c.align;
        text.multiline = c.multiline;
        text.boxWidth = 200;
        text.boxHeight = 120;
        ++text.version;
        const RectF box{30, 20, 200, 120};
        const LitArea lit = paintIn(box);
        const TextLayout layout = layoutTextCommand(test::textAt(text, box), surface.textMeasure());
        // Starts the union of all line rectangles from the first one, so the layout must have at
        // least one line.
        RectF ink = layout.inkRects(box.x, box.y).front();
        for (const auto& line : layout.inkRects(box.x, box.y)) {
            // The far edges are worked out before ink is overwritten, because they need its old
            // position and size.
            const double right = std::max(ink.x + ink.width, line.x + line.width);
            const double bottom = std::max(ink.y + ink.height, line.y + line.height);
            ink = {std::min(ink.x, line.x), std::min(ink.y, line.y), 0, 0};
            ink.width = right - ink.x;
            ink.height = bottom - ink.y;
        }
        EXPECT_NEAR(lit.top, ink.y, 1);
        // lit.bottom is the last inked row, so one more gives the exclusive edge that y + height
        // stands for.
        EXPECT_NEAR(lit.bottom + 1, ink.y + ink.height, 1);
        // Sideways the ink need only lie within the measure, give or take a pixel; the rows above
        // must match it.
        EXPECT_GE(lit.left, ink.x - 1);
        EXPECT_LE(lit.right + 1, ink.x + ink.width + 1);
    }
}

TEST_F(TextRenderingTest, ScalesTheFontWithTheTextScale) {
    const LitArea small = paintIn({0, 0, 300, 100});
    // At scale 2 a width of 150 fills the same 300 pixels as the command's box.
    text.boxWidth = 150;
    const LitArea large = paintIn({0, 0, 300, 100}, 2);
    const int smallHeight = small.bottom - small.top;
    const int largeHeight = large.bottom - large.top;
    // The heights are last row minus first, one less than the rows: 15 rows give 14 and 30 give
    // 29, not 28, so doubling needs some slack.
    EXPECT_NEAR(largeHeight, 2 * smallHeight, 3);
}

TEST_F(TextRenderingTest, RendersAgainOnlyWhenTheTextOrItsScaleChanges) {
    paintIn({0, 0, 200, 30});
    paintIn({0, 0, 200, 30});
    EXPECT_EQ(surface.statistics().textsRendered, 1);
    text.text = "WIN 1000";
    ++text.version;
    paintIn({0, 0, 200, 30});
    EXPECT_EQ(surface.statistics().textsRendered, 2);
    paintIn({0, 0, 200, 30}, 1.5);
    EXPECT_EQ(surface.statistics().textsRendered, 3);
    // Three renderings but one kept: a new version or scale replaces the older rendering of the
    // same text.
    EXPECT_EQ(surface.statistics().cachedTexts, 1u);
}

TEST_F(TextRenderingTest, EmptyTextDrawsNothing) {
    text.text = "";
    EXPECT_TRUE(paintIn({0, 0, 200, 30}).empty());
}

TEST_F(TextRenderingTest, AutoSizedTextStartsAtItsPosition) {
    text.boxWidth = 0;
    text.boxHeight = 0;
    const LitArea area = paintIn({100, 100, 0, 0});
    ASSERT_FALSE(area.empty());
    EXPECT_GE(area.left, 100);
    // Leaves room for the blank a font may put before its first letter.
    EXPECT_LE(area.left, 106);
    EXPECT_GE(area.top, 100);
}

}  // namespace
}  // namespace qs

#include <gtest/gtest.h>

#include "platform/headless/headless_surface.h"
#include "platform/painter_test_support.h"

namespace qs {
namespace {

using test::textAt;

constexpr Color black{0, 0, 0, 255};

struct LitArea {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int count = 0;
    bool empty() const { return count == 0; }
};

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
        list.background = black;
        text.id = 1;
        text.version = 1;
        text.text = "WIN 500";
        text.style.size = 20;
        text.boxWidth = 200;
        text.boxHeight = 30;
    }

    LitArea paintIn(RectF box, double scale = 1) {
        list.commands = {textAt(text, box, scale)};
        surface.paint(list);
        return litArea(surface);
    }
};

TEST_F(TextRenderingTest, DrawsInsideItsBoxAndNowhereElse) {
    const LitArea area = paintIn({50, 40, 200, 30});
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
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            sawRed = sawRed || c.r == 255;
        }
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(TextRenderingTest, AlignsEachWayInsideTheBox) {
    struct Case {
        TextAlign align;
        int minLeft, maxLeft, minRight, maxRight;  // where the ink may start and end
    };
    const Case cases[] = {
        {TextAlign::left, 0, 6, 0, 150},
        {TextAlign::center, 40, 100, 100, 160},
        {TextAlign::right, 50, 200, 188, 200},
    };
    for (const Case& c : cases) {
        text.style.align = c.align;
        ++text.version;
        const LitArea area = paintIn({0, 0, 200, 30});
        SCOPED_TRACE(static_cast<int>(c.align));
        EXPECT_GE(area.left, c.minLeft);
        EXPECT_LE(area.left, c.maxLeft);
        EXPECT_GE(area.right, c.minRight);
        EXPECT_LT(area.right, c.maxRight);
    }
}

TEST_F(TextRenderingTest, MultilineWrapsWordsInTheBoxWidthAndASingleLineShrinksIntoIt) {
    text.text = "Three free games are waiting for you";
    text.boxWidth = 120;
    text.boxHeight = 150;

    text.multiline = true;
    const LitArea wrapped = paintIn({10, 10, 120, 150});
    EXPECT_GE(wrapped.left, 10);
    EXPECT_LT(wrapped.right, 130);
    EXPECT_GT(wrapped.bottom - wrapped.top, 3 * 20);  // several lines

    text.multiline = false;
    ++text.version;
    const LitArea single = paintIn({10, 10, 120, 150});
    EXPECT_GE(single.left, 10);
    EXPECT_LT(single.right, 130);
    EXPECT_GT(single.right, 115);
    // The whole line is narrowed into the box (and so drawn smaller), not cut off.
    EXPECT_LT(single.bottom - single.top, 10);
}

TEST_F(TextRenderingTest, TextTallerThanItsBoxIsCutAtTheBoxBottom) {
    text.style.size = 40;
    const LitArea area = paintIn({0, 0, 200, 12});
    ASSERT_FALSE(area.empty());
    EXPECT_LT(area.bottom, 12);
}

TEST_F(TextRenderingTest, ScalesTheFontWithTheTextScale) {
    const LitArea small = paintIn({0, 0, 300, 100});
    text.boxWidth = 150;
    const LitArea large = paintIn({0, 0, 300, 100}, 2);
    const int smallHeight = small.bottom - small.top;
    const int largeHeight = large.bottom - large.top;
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
    EXPECT_LE(area.left, 106);
    EXPECT_GE(area.top, 100);
}

}  // namespace
}  // namespace qs

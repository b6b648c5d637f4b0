/*
 * Checks how text is laid out in a box: taken as given, wrapped, shrunk down to a floor, and
 * finally cut. A measure with fixed metrics makes each expected position and size plain
 * arithmetic. The helpers build the content to lay out and reduce a layout to its line texts, so a
 * table of cases can compare whole results.
 */
#include <gtest/gtest.h>

#include "runtime/fixed_text_measure.h"
#include "runtime/text_layout.h"

namespace qs {
namespace {

// The expected numbers rest on these metrics: at size 20 a glyph is 10 wide and lines lie 24
// apart.
const test::FixedTextMeasure measure;

TextContent textOf(std::string words, double size, double boxWidth, double boxHeight, bool multiline) {
    TextContent text;
    text.text = std::move(words);
    text.style.size = size;
    text.boxWidth = boxWidth;
    text.boxHeight = boxHeight;
    text.multiline = multiline;
    return text;
}

std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        lines.push_back(line.text);
    }
    return lines;
}

TEST(TextLayoutTest, EachStepIsTakenOnlyWhenTheOneBeforeDoesNotFit) {
    struct Case {
        const char* what;
        TextContent text;
        int pixelSize;
        std::vector<std::string> lines;
        bool fits;
        bool shortened;
    };
    // Ten glyphs in a width of 80 leave 8 each, hence size 16. Three words of four letters wrap to
    // two lines whose ink ends at 24 + 18 = 42, over the height of 40, hence 19. At size 12 a
    // glyph takes 6, so the 27 glyphs of the long word need 162 and its middle goes. The shortened
    // flag marks that cut alone: text dropped for want of height leaves it false.
    const Case cases[] = {
        {"fits as given", textOf("WIN 500", 20, 200, 30, false), 20, {"WIN 500"}, true, false},
        {"wraps between words", textOf("ONE TWO THREE", 20, 90, 80, true), 20, {"ONE TWO", "THREE"}, true, false},
        {"breaks at new lines", textOf("ONE\nTWO", 20, 200, 80, false), 20, {"ONE", "TWO"}, true, false},
        {"a line shrinks into a narrow box", textOf("ABCDEFGHIJ", 20, 80, 30, false), 16, {"ABCDEFGHIJ"}, true,
         false},
        {"a line shrinks into a low box", textOf("ABC", 20, 200, 15, false), 17, {"ABC"}, true, false},
        {"wrapped lines shrink into the height", textOf("AAAA BBBB CCCC", 20, 100, 40, true), 19,
         {"AAAA BBBB", "CCCC"}, true, false},
        {"at the floor a long word loses its middle", textOf("/ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20, 100, 30, false), 12,
         {"/ABCDEF\u2026UVWXYZ"}, false, true},
        {"what the height cannot hold is left out", textOf("AAAA BBBB CCCC DDDD", 20, 60, 20, true), 12,
         {"AAAA BB\u2026"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = layoutText(c.text, 1, static_cast<int>(c.text.boxWidth),
                                             static_cast<int>(c.text.boxHeight), measure);
        EXPECT_EQ(layout.pixelSize, c.pixelSize);
        EXPECT_EQ(linesOf(layout), c.lines);
        EXPECT_EQ(layout.fits, c.fits);
        EXPECT_EQ(layout.shortened, c.shortened);
    }
}

TEST(TextLayoutTest, ShrinksNoFurtherThanHalfItsSizeNorBelowTheReadableFloor) {
    struct Case {
        double size;
        int smallest;
    };
    // The limit is the larger of half the size and 12, but never above the size itself: 40 gives
    // 20, 20 gives 12, and 10 stays 10. The height of 0 sets no limit, so width alone forces the
    // shrinking.
    for (const Case c : {Case{40, 20}, Case{20, 12}, Case{14, 12}, Case{10, 10}}) {
        SCOPED_TRACE(c.size);
        const TextContent text = textOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ", c.size, 10, 0, false);
        EXPECT_EQ(layoutText(text, 1, 10, 0, measure).pixelSize, c.smallest);
    }
}

TEST(TextLayoutTest, TheFloorScalesWithTheText) {
    const TextContent text = textOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20, 10, 0, false);
    // Size 20 at scale 2 is 40 pixels, whose half is 20, but the floor of 12 doubles to 24 and
    // wins.
    EXPECT_EQ(layoutText(text, 2, 20, 0, measure).pixelSize, 24);
}

TEST(TextLayoutTest, EveryLineIsAlignedInTheBoxAndWhatFitsStaysInsideIt) {
    struct Case {
        TextAlign align;
        VerticalAlign vertical;
        int firstX, secondX, top;
    };
    const Case cases[] = {
        {TextAlign::left, VerticalAlign::top, 0, 0, 0},
        {TextAlign::center, VerticalAlign::top, 10, 30, 0},
        {TextAlign::right, VerticalAlign::middle, 20, 60, 6},
    };
    for (const Case& c : cases) {
        TextContent text = textOf("ABCDEF AB", 20, 80, 60, true);
        text.style.align = c.align;
        text.style.verticalAlign = c.vertical;
        const TextLayout layout = layoutText(text, 1, 80, 60, measure);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].x, c.firstX);
        EXPECT_EQ(layout.lines[1].x, c.secondX);
        EXPECT_EQ(layout.lines[0].y, c.top);
        EXPECT_EQ(layout.lines[1].y, c.top + 24);
        EXPECT_TRUE(layout.fits);
        for (const auto& ink : layout.inkRects(0, 0)) {
            EXPECT_GE(ink.x, 0);
            EXPECT_LE(ink.x + ink.width, 80);
            EXPECT_GE(ink.y, 0);
            EXPECT_LE(ink.y + ink.height, 60);
        }
    }
}

TEST(TextLayoutTest, AnUnlimitedBoxTakesTheTextAsItIs) {
    const TextContent text = textOf("A VERY LONG LINE OF TEXT", 20, 0, 0, true);
    // A zero width means no limit, so even multiline text of 240 pixels stays on one line.
    const TextLayout layout = layoutText(text, 1, 0, 0, measure);
    EXPECT_EQ(linesOf(layout), std::vector<std::string>{"A VERY LONG LINE OF TEXT"});
    EXPECT_EQ(layout.pixelSize, 20);
    EXPECT_TRUE(layout.fits);
}

TEST(TextLayoutTest, InkIsWhereTheGlyphsAreNotTheWholeLine) {
    const TextLayout layout = layoutText(textOf("AB\nab", 20, 100, 100, false), 1, 100, 100, measure);
    const auto inks = layout.inkRects(10, 5);
    ASSERT_EQ(inks.size(), 2u);
    // The origin (10, 5) is added to each rectangle: 9 is 5 + 4 and 33 is 5 + 24 + 4. The height
    // below leaves the origin out: 24 + 4 + 18 = 46.
    EXPECT_EQ(inks[0], (RectF{10, 9, 20, 14}));
    EXPECT_EQ(inks[1], (RectF{10, 33, 20, 18}));
    EXPECT_EQ(layout.height(), 46);
}

}  // namespace
}  // namespace qs

/*
 * Builds the two clips that show pay lines over the reels and registers them with the catalogue
 * under their class names. Both have one frame per line, and moving to a frame swaps the images
 * through a frame animator instead of holding a set of children per line. The lines clip also
 * redraws its marks from two playheads, its own for the line and line_mc's for the count of marked
 * cells, so a move of either calls the same redraw.
 */
#include "slots/engine/page/art/common_lines_art.h"

#include "slots/engine/math/slot_tables.h"
#include "art/art_parts.h"
#include "slots/engine/page/reel_geometry.h"

#include <array>

namespace qs {

namespace {

// Reel geometry every game shares: cells of 100 x 100, reels 114 apart.
constexpr double cellSize = reelGeometry.slotHeight;
constexpr double reelStep = reelGeometry.reelStep();

// Entry line - 1 colours that line's marks, as lines are numbered from 1.
constexpr std::array<Color, payLineCount> lineColours{
    rgb(0xff3b4a), rgb(0xffd23b), rgb(0x3be06a), rgb(0x3bd8ff), rgb(0xff4ad8),
    rgb(0xff8a1f), rgb(0x5a84ff), rgb(0xb8ff3b), rgb(0xb06bff),
};

// Heights of each line's bet markers in the reel window: left end, right end.
constexpr std::array<std::array<double, 2>, payLineCount> markerHeights{{
    {150, 150}, {50, 50}, {250, 250}, {20, 20}, {280, 280}, {120, 120}, {180, 180}, {80, 220}, {220, 80},
}};

// The window's left edge lies 40 px right of the left marker and the right
// marker 558 px right of it (markers 38 x 28, centred on their heights).
constexpr double leftMarkerX = -40;
constexpr double rightMarkerX = 558;

Color withAlpha(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// Marks the first `marked` cells of a line (1 to 9); with 0 it just clears the shape. The pay line
// table gives the row on each reel: reel 2 at row 1 is drawn at x = 114 * 2 + 3 = 231, y = 100 + 3
// = 103.
void drawMarks(Shape& marks, int line, int marked) {
    marks.clear();
    const Color colour = lineColours[line - 1];
    for (int reel = 0; reel < marked && reel < reelCount; ++reel) {
        const double x = reelStep * reel + 3;
        const double y = cellSize * standardPayLines[line - 1][reel] + 3;
        // The wide translucent stroke goes first so that the solid and the white ones lie on top
        // of it.
        marks.roundRect(x - 2, y - 2, cellSize - 2, cellSize - 2, 14, Fill::none(),
                        {withAlpha(colour, 90), 9});
        marks.roundRect(x, y, cellSize - 6, cellSize - 6, 12, Fill::none(), {colour, 4});
        marks.roundRect(x + 3, y + 3, cellSize - 12, cellSize - 12, 9, Fill::none(),
                        {rgb(0xffffff), 1.2});
    }
}

DisplayObjectPtr makeLinesClip(const AssetCatalogue& catalogue) {
    auto clip = makeClip("", payLineCount);
    auto lineMc = makeClip("line_mc", reelCount + 1);
    auto picture = makePicture(catalogue, "ui/slot/line_1", 0, 0);
    auto marks = std::make_shared<Shape>();
    marks->mouseEnabled = false;
    picture->mouseEnabled = false;
    lineMc->addChild(picture);
    lineMc->addChild(marks);
    clip->addChild(lineMc);
    clip->mouseEnabled = false;

    // Frame n of the clip is line n; frame k + 1 of line_mc marks its first k cells.
    auto* outer = clip.get();
    // Plain pointers, because the closures are stored in these same clips and shared ones would
    // keep the clips alive for ever.
    auto* inner = lineMc.get();
    auto redraw = [outer, inner, marks] { drawMarks(*marks, outer->currentFrame(), inner->currentFrame() - 1); };
    clip->addFrameAnimator([&catalogue, picture, redraw](int frame) {
        picture->setImage(catalogue.image("ui/slot/line_" + std::to_string(frame)));
        redraw();
    });
    lineMc->addFrameAnimator([redraw](int) { redraw(); });
    return clip;
}

DisplayObjectPtr makeBetMarkerClip(const AssetCatalogue& catalogue) {
    auto clip = makeClip("", payLineCount);
    clip->mouseEnabled = false;
    auto left = makePicture(catalogue, "ui/slot/line_marker_1", leftMarkerX, 0);
    auto right = makePicture(catalogue, "ui/slot/line_marker_1", rightMarkerX, 0);
    const TextStyle style = textStyle(14, rgb(0xffffff));
    auto leftText = makeText("left_txt", "", style, leftMarkerX - 1, 0, 38, 20);
    auto rightText = makeText("right_txt", "", style, rightMarkerX - 1, 0, 38, 20);
    for (const DisplayObjectPtr& part : std::initializer_list<DisplayObjectPtr>{left, right, leftText, rightText}) {
        clip->addChild(part);
    }
    clip->addFrameAnimator([&catalogue, left, right, leftText, rightText](int line) {
        const auto image = catalogue.image("ui/slot/line_marker_" + std::to_string(line));
        left->setImage(image);
        right->setImage(image);
        left->y = markerHeights[line - 1][0] - 14;
        right->y = markerHeights[line - 1][1] - 14;
        leftText->y = left->y + 4;
        rightText->y = right->y + 4;
    });
    return clip;
}

}  // namespace

void registerCommonSlotArt(AssetCatalogue& catalogue) {
    // The factories are kept in the catalogue they point to, so it must stay at this address once
    // they are registered.
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("CommonGameLines", [assets] { return makeLinesClip(*assets); });
    catalogue.registerClip("CommonGameLinesBet", [assets] { return makeBetMarkerClip(*assets); });
}

}  // namespace qs

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"

namespace qs {

// One line of text as a font draws it, in pixels: its advance width and the
// rows its glyphs' ink covers, counted from the top of the line.
struct LineMetrics {
    int width = 0;
    int inkTop = 0;     // 0 = the line's top
    int inkBottom = 0;  // past the lowest inked row; inkTop when nothing is inked
};

// Measures texts in the fonts the painter draws them with; the platform
// implements it, so that what the layout decides is what shows.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual LineMetrics measure(const TextStyle& style, int pixelSize, std::string_view line) const = 0;
    // Pixels from one line's top to the next one's.
    virtual int lineSkip(const TextStyle& style, int pixelSize) const = 0;
};

// A text's smallest size when it shrinks to fit, in design units: texts set
// smaller stay as they are, larger ones shrink to at most half their size.
constexpr double readableTextSize = 12;

struct LaidOutLine {
    std::string text;
    int x = 0;  // pixels from the box's left edge, after alignment
    int y = 0;  // pixels from the box's top to the line's top
    LineMetrics metrics;
};

// How a text is drawn in its box, in pixels from the box's top-left corner.
struct TextLayout {
    int pixelSize = 0;
    std::vector<LaidOutLine> lines;
    bool fits = true;        // every character is drawn, all inside the box
    bool shortened = false;  // the middle of a word (a long path) left out to fit

    int width() const;   // of the widest line
    int height() const;  // from the box's top to the lowest ink
    // The inked area of each line, in pixels, for a box whose top-left corner is at (x, y).
    std::vector<RectF> inkRects(double x, double y) const;
};

// Lays a text out for a box of boxWidth x boxHeight pixels (0: no limit),
// drawn at `scale` pixels per design unit. A multiline text wraps between
// words; a text that still does not fit shrinks, down to its readable floor;
// then the middle of a word too long for the box (a path) is left out. When
// even that does not fit, the lines that do are kept and `fits` is false.
TextLayout layoutText(const TextContent& text, double scale, int boxWidth, int boxHeight,
                      const TextMeasure& measure);

// The pixel box of a text shown at `area` (stage pixels), rounded as the
// painter rounds it.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelBox pixelBoxOf(const RectF& area);

// The layout of a text command of a draw list.
TextLayout layoutTextCommand(const DrawCommand& command, const TextMeasure& measure);

}  // namespace qs

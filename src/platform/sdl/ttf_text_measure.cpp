/*
 * Measures one line of text for the layout: its width from SDL_ttf, and the rows its ink covers
 * from the boxes of its glyphs. Both methods look up the font by style and pixel size, and fall
 * back to plain defaults when there is none.
 */
#include "platform/sdl/ttf_text_measure.h"

#include <algorithm>
#include <limits>
#include <string>

namespace qs {

namespace {

// The next character of UTF-8 text at `at`, which moves past it; malformed
// bytes count as themselves.
Uint32 nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The lead byte tells how many bytes follow and which of its bits count. For E2 82 AC, extra
    // is 2 and the mask 0x0F, giving 0x20AC. Text cut off in mid-character ends the loop early.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    Uint32 value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < text.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

}  // namespace

LineMetrics TtfTextMeasure::measure(const TextStyle& style, int pixelSize, std::string_view line) const {
    LineMetrics metrics;
    TTF_Font* font = fonts.font(style.font, style.bold, pixelSize);
    if (!font || line.empty()) {
        return metrics;
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(line);
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &metrics.width, &height);
    // Ink rows from the glyphs' boxes: above the baseline up to maxy, below down to miny.
    int highest = std::numeric_limits<int>::min();
    int lowest = std::numeric_limits<int>::max();
    for (std::size_t at = 0; at < line.size();) {
        const Uint32 character = nextCharacter(line, at);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) == 0 && maxY > minY) {
            highest = std::max(highest, maxY);
            lowest = std::min(lowest, minY);
        }
    }
    const int ascent = TTF_FontAscent(font);
    // With ascent 20, highest 15 and lowest -4, the ink runs from 5 to 24, counted down from the
    // line's top. A line of blanks never sets the two limits and keeps the default ink rows.
    if (highest > lowest) {
        metrics.inkTop = ascent - highest;
        metrics.inkBottom = ascent - lowest;
    }
    return metrics;
}

int TtfTextMeasure::lineSkip(const TextStyle& style, int pixelSize) const {
    TTF_Font* font = fonts.font(style.font, style.bold, pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace qs

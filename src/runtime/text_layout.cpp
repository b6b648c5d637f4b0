/*
 * Finds the largest pixel size at which a text fits its box, and cuts the text only when no
 * allowed size does. layoutText splits the text at '\n', then at each size a LineBreaker wraps the
 * lines, places them and tests them against the box; the first layout that fits is returned.
 * Failing that, long words or lines lose their middle at the smallest size, and lines are dropped
 * from the end while the rest still does not fit. A box side of 0 sets no limit.
 */
#include "runtime/text_layout.h"

#include <algorithm>
#include <cmath>

namespace qs {

namespace {

// One character but three bytes in UTF-8, which matters where byte lengths are compared, as in
// keepWhatFits.
constexpr std::string_view ellipsis = "\u2026";

int toPixels(double value) { return static_cast<int>(std::lround(value)); }

// Empty parts are kept, so blank lines survive and the result has at least one part: "a\n\nb"
// gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Byte offsets at which the UTF-8 characters of `text` start, and its size.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. "aéb" gives 0, 1, 3
        // and, with the size, 4: one entry more than there are characters, so entry i + 1 is where
        // character i ends.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            starts.push_back(at);
        }
    }
    starts.push_back(text.size());
    return starts;
}

// Lays out at one pixel size; each step only measures, so trying sizes one
// after another stays cheap for the short texts of a game screen.
class LineBreaker {
public:
    LineBreaker(const TextContent& text, const TextMeasure& measure, int pixelSize, int boxWidth, int boxHeight)
        : text(text), measure(measure), pixelSize(pixelSize), boxWidth(boxWidth), boxHeight(boxHeight) {}

    int width(std::string_view line) const { return measure.measure(text.style, pixelSize, line).width; }
    bool tooWide(std::string_view line) const { return boxWidth > 0 && width(line) > boxWidth; }

    // The lines: at '\n', and between words where a multiline box is too narrow.
    std::vector<std::string> lines(const std::vector<std::string>& paragraphs) const {
        std::vector<std::string> result;
        for (const auto& paragraph : paragraphs) {
            if (!text.multiline || boxWidth <= 0) {
                result.push_back(paragraph);
                continue;
            }
            std::string line;
            for (const auto& word : split(paragraph, ' ')) {
                const std::string longer = line.empty() ? word : line + " " + word;
                // A word wider than the box is not broken here: it gets a line of its own, which
                // inside() rejects, so that a smaller size is tried.
                if (!line.empty() && tooWide(longer)) {
                    result.push_back(line);
                    line = word;
                } else {
                    line = longer;
                }
            }
            result.push_back(line);
        }
        return result;
    }

    TextLayout place(const std::vector<std::string>& lines) const {
        TextLayout layout;
        layout.pixelSize = pixelSize;
        const int skip = measure.lineSkip(text.style, pixelSize);
        int top = 0;
        if (text.style.verticalAlign == VerticalAlign::middle && boxHeight > 0) {
            top = (boxHeight - skip * static_cast<int>(lines.size())) / 2;
        }
        for (const auto& line : lines) {
            LaidOutLine laid{line, 0, top, measure.measure(text.style, pixelSize, line)};
            if (boxWidth > 0 && text.style.align == TextAlign::center) {
                laid.x = (boxWidth - laid.metrics.width) / 2;
            } else if (boxWidth > 0 && text.style.align == TextAlign::right) {
                laid.x = boxWidth - laid.metrics.width;
            }
            layout.lines.push_back(std::move(laid));
            top += skip;
        }
        layout.fits = inside(layout);
        return layout;
    }

    bool inside(const TextLayout& layout) const {
        for (const auto& line : layout.lines) {
            // Vertically only ink counts, so blank lines and the empty rows around glyphs may lie
            // outside the box. Horizontally the advance width counts, inked or not.
            const bool inked = line.metrics.inkBottom > line.metrics.inkTop;
            if ((boxWidth > 0 && (line.x < 0 || line.x + line.metrics.width > boxWidth)) ||
                (boxHeight > 0 && inked &&
                 (line.y + line.metrics.inkTop < 0 || line.y + line.metrics.inkBottom > boxHeight))) {
                return false;
            }
        }
        return true;
    }

    // The word with its middle replaced by an ellipsis, as long as fits the box.
    std::string shortenMiddle(const std::string& word) const {
        const auto starts = characterStarts(word);
        const std::size_t count = starts.size() - 1;
        // The head gets the odd character: keeping 5 of "abcdefgh" gives "abc…gh". Cutting at the
        // offsets in starts keeps multi-byte characters whole.
        auto kept = [&](std::size_t keep) {
            const std::size_t head = (keep + 1) / 2;
            const std::size_t tail = keep - head;
            return word.substr(0, starts[head]) + std::string(ellipsis) + word.substr(starts[count - tail]);
        };
        // Keeping 0 characters, the bare ellipsis, is not tested and is the result when nothing
        // longer fits. The search relies on the width growing with the characters kept, and on the
        // caller having found the whole word too wide.
        std::size_t low = 0;
        std::size_t high = count;  // the longest that fits lies in [low, high)
        while (low + 1 < high) {
            const std::size_t middle = (low + high) / 2;
            if (tooWide(kept(middle))) {
                high = middle;
            } else {
                low = middle;
            }
        }
        return kept(low);
    }

    // Words too long for the box lose their middle; then a line still too
    // long loses its own.
    std::vector<std::string> shortened(const std::vector<std::string>& paragraphs, bool& changed) const {
        std::vector<std::string> result;
        for (const auto& paragraph : paragraphs) {
            std::string joined;
            for (const auto& word : split(paragraph, ' ')) {
                const bool shorten = tooWide(word);
                changed = changed || shorten;
                joined += (joined.empty() ? "" : " ") + (shorten ? shortenMiddle(word) : word);
            }
            result.push_back(joined);
        }
        // With its long words cut, a multiline text can still be wrapped, so its lines are left
        // for lines() to break.
        if (text.multiline) {
            return result;
        }
        for (auto& line : result) {
            if (tooWide(line)) {
                line = shortenMiddle(line);
                changed = true;
            }
        }
        return result;
    }

    // Keeps the lines that fit the box's height; the last one kept ends in
    // an ellipsis when lines were left out.
    TextLayout keepWhatFits(std::vector<std::string> lines) const {
        TextLayout layout = place(lines);
        // The last remaining line is kept even when it does not fit, so fits can come back false.
        // Lines are placed afresh each round because dropping one moves a middle-aligned text.
        while (!layout.fits && lines.size() > 1) {
            lines.pop_back();
            std::string& last = lines.back();
            last += std::string(ellipsis);
            while (tooWide(last) && last.size() > ellipsis.size()) {
                const auto starts = characterStarts(last);
                // The last three offsets are those of the character before the ellipsis, the
                // ellipsis and the end, so "abc…" becomes "ab…". The loop's size check makes sure
                // there is such a character.
                last.erase(starts[starts.size() - 3], starts[starts.size() - 2] - starts[starts.size() - 3]);
            }
            layout = place(lines);
        }
        return layout;
    }

private:
    // Held by reference, so both must outlive the LineBreaker.
    const TextContent& text;
    const TextMeasure& measure;
    int pixelSize;
    int boxWidth;
    int boxHeight;
};

}  // namespace

int TextLayout::width() const {
    int widest = 0;
    for (const auto& line : lines) {
        widest = std::max(widest, line.metrics.width);
    }
    return widest;
}

int TextLayout::height() const {
    int lowest = 0;
    for (const auto& line : lines) {
        lowest = std::max(lowest, line.y + line.metrics.inkBottom);
    }
    return lowest;
}

std::vector<RectF> TextLayout::inkRects(double x, double y) const {
    std::vector<RectF> rects;
    for (const auto& line : lines) {
        // Lines without ink give no rectangle, so indexes here need not match those of lines.
        if (line.metrics.inkBottom > line.metrics.inkTop && line.metrics.width > 0) {
            rects.push_back({x + line.x, y + line.y + line.metrics.inkTop, static_cast<double>(line.metrics.width),
                             static_cast<double>(line.metrics.inkBottom - line.metrics.inkTop)});
        }
    }
    return rects;
}

TextLayout layoutText(const TextContent& text, double scale, int boxWidth, int boxHeight,
                      const TextMeasure& measure) {
    const double size = text.style.size;
    // In design units, a size of 40 may shrink to 20, 16 only to 12, and 10 not at all.
    const double floorSize = size <= readableTextSize ? size : std::max(readableTextSize, size / 2);
    const int largest = std::max(1, toPixels(size * scale));
    // Rounding can bring a small size to 0, so both ends are held to at least 1; this also keeps
    // the clamp's bounds in order.
    const int smallest = std::clamp(toPixels(floorSize * scale), 1, largest);
    const std::vector<std::string> paragraphs = split(text.text, '\n');
    // Going down from the largest size makes the first fit the largest one. Lines are broken again
    // at each size, as smaller glyphs can need fewer lines.
    for (int pixelSize = largest; pixelSize >= smallest; --pixelSize) {
        const LineBreaker breaker(text, measure, pixelSize, boxWidth, boxHeight);
        TextLayout layout = breaker.place(breaker.lines(paragraphs));
        if (layout.fits) {
            return layout;
        }
    }
    const LineBreaker breaker(text, measure, smallest, boxWidth, boxHeight);
    bool changed = false;
    const auto lines = breaker.lines(breaker.shortened(paragraphs, changed));
    TextLayout layout = breaker.keepWhatFits(lines);
    layout.shortened = changed;
    // keepWhatFits judges only the lines it kept, so its fits can be true after dropping some;
    // comparing the counts catches that.
    layout.fits = layout.fits && !changed && layout.lines.size() == lines.size();
    return layout;
}

PixelBox pixelBoxOf(const RectF& area) {
    const int left = toPixels(area.x);
    const int top = toPixels(area.y);
    // The edges are rounded, not the width: x 0.4 and width 10.2 give 0 to 11, so 11 pixels rather
    // than 10. Areas that share an edge thus meet at the same pixel.
    return {left, top, toPixels(area.x + area.width) - left, toPixels(area.y + area.height) - top};
}

TextLayout layoutTextCommand(const DrawCommand& command, const TextMeasure& measure) {
    const TextContent& text = *command.text;
    const PixelBox box = pixelBoxOf(command.destination);
    // The text's own box tells whether a side is limited, the rounded destination how long it is
    // in pixels.
    return layoutText(text, command.textScale, text.boxWidth > 0 ? std::max(box.width, 0) : 0,
                      text.boxHeight > 0 ? std::max(box.height, 0) : 0, measure);
}

}  // namespace qs

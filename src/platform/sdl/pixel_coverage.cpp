/*
 * Reads a surface's alpha once, noting for every row the span of pixels that are not fully
 * transparent and for every pixel whether it is fully opaque. A wholly opaque surface is answered
 * at once with one rectangle for both sets. Otherwise the row spans are merged into bands for the
 * ink, and the opaque flags are searched again and again for their largest rectangle, which is
 * cleared before the next search so that no two results overlap.
 */
#include "platform/sdl/pixel_coverage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qs {

namespace {

// Must stay within RectSet::capacity, since adding past that throws.
constexpr std::size_t maxOpaqueRects = 4;  // each one more piece to cut out of every damaged area
constexpr long long smallestOpaque = 64;   // pixels; smaller rectangles hide too little to be worth it

long long pixels(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

// A raster's pixels as rows of flags, one byte each.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;

    std::uint8_t* row(int y) { return cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    // The rectangle must lie inside the mask: nothing here checks it.
    void clear(const SDL_Rect& rect) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            std::fill_n(row(y) + rect.x, rect.w, std::uint8_t{0});
        }
    }
};

// The largest rectangle of set cells: for each row, the heights of the set
// runs ending there form a histogram whose largest rectangle a stack finds.
SDL_Rect largestRectangle(Mask& mask) {
    std::vector<int> heights(static_cast<std::size_t>(mask.width), 0);
    std::vector<int> rising;
    rising.reserve(heights.size() + 1);
    SDL_Rect best{0, 0, 0, 0};
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* cells = mask.row(y);
        for (int x = 0; x < mask.width; ++x) {
            heights[x] = cells[x] ? heights[x] + 1 : 0;
        }
        rising.clear();
        // The extra step past the last column has height 0, which pops every column still waiting,
        // so rectangles touching the right edge are measured too.
        for (int x = 0; x <= mask.width; ++x) {
            const int height = x < mask.width ? heights[x] : 0;
            // Heights 2 3 3 1: the second 3 pops the first as 1 by 3, then the 1 pops the second,
            // which reaches back to column 1 and gives the full 2 by 3.
            while (!rising.empty() && heights[rising.back()] >= height) {
                const int tallest = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const SDL_Rect found{left, y - tallest + 1, x - left, tallest};
                // Ties keep the earlier find, and a mask with no set cell leaves the result empty.
                if (pixels(found) > pixels(best)) {
                    best = found;
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

struct RowInk {
    int first = -1;  // leftmost pixel not fully transparent; -1 for none
    int last = -1;
};

RectSet inkBands(const std::vector<RowInk>& rows, int firstRow, int lastRow) {
    RectSet bands;
    if (firstRow < 0) {
        return bands;
    }
    const int inkedRows = lastRow - firstRow + 1;
    const int bandCount = static_cast<int>(std::min<std::size_t>(RectSet::capacity, static_cast<std::size_t>(inkedRows)));
    for (int band = 0; band < bandCount; ++band) {
        // Bands meet without gaps: 10 rows in 6 bands start at offsets 0, 1, 3, 5, 6 and 8.
        const int top = firstRow + inkedRows * band / bandCount;
        const int bottom = firstRow + inkedRows * (band + 1) / bandCount;  // exclusive
        int left = -1, right = -1, inkTop = -1, inkBottom = -1;
        for (int y = top; y < bottom; ++y) {
            if (rows[y].first < 0) {
                continue;
            }
            left = left < 0 ? rows[y].first : std::min(left, rows[y].first);
            right = std::max(right, rows[y].last);
            inkTop = inkTop < 0 ? y : inkTop;
            inkBottom = y;
        }
        if (left >= 0) {
            bands.add({left, inkTop, right - left + 1, inkBottom - inkTop + 1});
        }
    }
    return bands;
}

}  // namespace

PixelCoverage coverageOf(const SDL_Surface& surface) {
    PixelCoverage coverage;
    const Uint32 alpha = surface.format->Amask;
    // Pixels are read as Uint32 below, so other sizes are turned away with `known` still false.
    if (surface.format->BytesPerPixel != 4 || alpha == 0 || surface.w <= 0 || surface.h <= 0) {
        return coverage;
    }
    coverage.known = true;
    Mask opaque{surface.w, surface.h, std::vector<std::uint8_t>(static_cast<std::size_t>(surface.w) * surface.h)};
    std::vector<RowInk> rows(static_cast<std::size_t>(surface.h));
    long long opaqueCount = 0;
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may exceed the row's pixels, so the step comes before the
        // cast.
        const auto* pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        std::uint8_t* flags = opaque.row(y);
        RowInk& ink = rows[y];
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 a = pixel[x] & alpha;
            if (a != 0) {
                ink.first = ink.first < 0 ? x : ink.first;
                ink.last = x;
            }
            flags[x] = a == alpha;
            opaqueCount += flags[x];
        }
        if (ink.first >= 0) {
            firstRow = firstRow < 0 ? y : firstRow;
            lastRow = y;
        }
    }
    if (opaqueCount == pixels({0, 0, surface.w, surface.h})) {
        coverage.opaque.add({0, 0, surface.w, surface.h});
        coverage.ink.add({0, 0, surface.w, surface.h});
        return coverage;
    }
    coverage.ink = inkBands(rows, firstRow, lastRow);
    long long firstFound = 0;
    // After a first find of 32000 pixels, anything under 2000 ends the search; too few flags left
    // skips it altogether.
    while (coverage.opaque.size() < maxOpaqueRects && opaqueCount >= std::max(smallestOpaque, firstFound / 16)) {
        const SDL_Rect found = largestRectangle(opaque);
        if (pixels(found) < std::max(smallestOpaque, firstFound / 16)) {
            break;
        }
        firstFound = std::max(firstFound, pixels(found));
        coverage.opaque.add(found);
        opaque.clear(found);
        // Every cell of the find was set, so the count stays exact.
        opaqueCount -= pixels(found);
    }
    return coverage;
}

}  // namespace qs

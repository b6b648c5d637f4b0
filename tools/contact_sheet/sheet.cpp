/*
 * Builds a sheet of labelled thumbnails in memory and saves it as one PNG. Every picture is first
 * loaded, brought to one pixel format and averaged down to the common width, because the thumbnail
 * heights decide the row heights and those decide the size of the sheet. Only then is the sheet
 * created, and a second pass over the same indexes places pictures and labels. Surfaces are held
 * by owning pointers, so an exception on the way frees them.
 */
#include "sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/sdl/font_library.h"

namespace qs {

namespace {

constexpr int gap = 12;          // pixels between thumbnails
constexpr int labelHeight = 24;  // pixels under each thumbnail
constexpr int labelSize = 16;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the surface. Null is fine, since unique_ptr does not call its deleter for it, so
// callers can wrap a result first and test it afterwards.
SurfacePtr owned(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

SurfacePtr loadArgb(const std::string& file) {
    auto loaded = owned(IMG_Load(file.c_str()));
    if (!loaded) {
        throw std::runtime_error("cannot read \"" + file + "\": " + IMG_GetError());
    }
    // shrink steps through pixels four bytes at a time and depends on this conversion. The surface
    // as loaded is freed on return.
    return owned(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Each thumbnail pixel is the mean of the source pixels it covers, so thin
// lines and small text stay visible instead of being skipped.
SurfacePtr shrink(SDL_Surface& source, int width) {
    // Keeps the shape, rounded down: 1920 x 1080 at width 400 gives 1080 * 400 / 1920 = 225. A
    // very wide picture still gets one row.
    const int height = std::max(1, source.h * width / source.w);
    auto out = owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto* in = static_cast<const Uint8*>(source.pixels);
    auto* to = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < height; ++y) {
        const int top = y * source.h / height;
        // Each band ends where the next begins: 1080 rows into 225 gives 0 to 4, then 4 to 9. When
        // the source is smaller than the thumbnail a band could be empty; the max keeps one row in
        // it, so `count` is never zero.
        const int bottom = std::max(top + 1, (y + 1) * source.h / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * source.w / width;
            const int right = std::max(left + 1, (x + 1) * source.w / width);
            unsigned sums[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                // Rows are `pitch` bytes apart, which may be more than width * 4.
                const Uint8* pixel = in + sy * source.pitch + left * 4;
                for (int sx = left; sx < right; ++sx, pixel += 4) {
                    for (int channel = 0; channel < 4; ++channel) {
                        sums[channel] += pixel[channel];
                    }
                }
            }
            const unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
            Uint8* target = to + y * out->pitch + x * 4;
            for (int channel = 0; channel < 4; ++channel) {
                target[channel] = static_cast<Uint8>(sums[channel] / count);
            }
        }
    }
    return out;
}

}  // namespace

void writeContactSheet(const std::vector<std::string>& pictures, const SheetLayout& layout,
                       const std::string& output) {
    std::vector<SurfacePtr> thumbnails;
    for (const auto& file : pictures) {
        auto source = loadArgb(file);
        thumbnails.push_back(shrink(*source, layout.thumbnailWidth));
    }
    // Fewer pictures than columns make a narrower sheet instead of empty space. At least one
    // picture is required, or the next line divides by zero.
    const int columns = std::min<int>(layout.columns, static_cast<int>(thumbnails.size()));
    // Division rounded up: 10 pictures in 4 columns give 13 / 4 = 3 rows.
    const int rows = (static_cast<int>(thumbnails.size()) + columns - 1) / columns;
    std::vector<int> rowHeights(static_cast<std::size_t>(rows), 0);
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        auto& height = rowHeights[i / static_cast<std::size_t>(columns)];
        // A row is as tall as its tallest thumbnail plus the label strip.
        height = std::max(height, thumbnails[i]->h + labelHeight);
    }
    int sheetHeight = gap;
    for (int height : rowHeights) {
        sheetHeight += height + gap;
    }
    // Gaps stand on both outer edges as well: 4 columns of 400 need 12 + 4 * 412 = 1660 pixels.
    const int sheetWidth = gap + columns * (layout.thumbnailWidth + gap);
    auto sheet = owned(SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, sheetHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x20, 0x20, 0x24));

    FontLibrary fonts;
    TTF_Font* font = fonts.font("DejaVu Sans", false, labelSize);
    int top = gap;
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        if (column == 0 && i > 0) {
            // i is already the first picture of the new row, so the height to step over is that of
            // the row before it.
            top += rowHeights[i / static_cast<std::size_t>(columns) - 1] + gap;
        }
        SDL_Rect place{gap + column * (layout.thumbnailWidth + gap), top, thumbnails[i]->w, thumbnails[i]->h};
        SDL_BlitSurface(thumbnails[i].get(), nullptr, sheet.get(), &place);
        const std::string name = std::filesystem::path(pictures[i]).stem().string();
        // Without a font, or when rendering fails, the label is null and the picture goes on the
        // sheet unnamed.
        if (auto label = owned(font ? TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{230, 230, 230, 255})
                                    : nullptr)) {
            SDL_Rect at{place.x, place.y + place.h + 2, label->w, label->h};
            SDL_BlitSurface(label.get(), nullptr, sheet.get(), &at);
        }
    }
    if (IMG_SavePNG(sheet.get(), output.c_str()) != 0) {
        throw std::runtime_error("cannot write \"" + output + "\": " + IMG_GetError());
    }
}

}  // namespace qs

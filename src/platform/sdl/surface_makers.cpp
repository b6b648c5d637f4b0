/*
 * Makes the SDL surfaces for pictures and texts: SVG documents rasterised to a size, surfaces
 * stretched to an exact size, and laid-out lines drawn with an optional shadow. Text takes the
 * longer path: renderLines sizes one transparent surface for the whole layout, drawLines renders
 * each line with SDL_ttf, and drawOver blends it in pixel by pixel. Failures come back as nullptr,
 * except that a single line which cannot be rendered is left out.
 */
#include "platform/sdl/surface_makers.h"

#include <SDL_image.h>

#include <algorithm>

namespace qs {

SDL_Surface* rasteriseSvg(const VectorImage& image, int pixelWidth, int pixelHeight) {
    // Reads the document in place without copying it, so the image must stay alive until the
    // source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(image.svg().data(), static_cast<int>(image.svg().size()));
    if (!source) {
        return nullptr;
    }
    // The loader keeps the aspect ratio: fix the axis that needs the larger
    // scale so the surface covers the target and is only ever shrunk.
    const double scaleX = image.width() > 0 ? pixelWidth / image.width() : 1;
    // An image without a size counts as scale 1, which avoids dividing by zero.
    const double scaleY = image.height() > 0 ? pixelHeight / image.height() : 1;
    // A 100x50 image for a 200x200 target has scales 2 and 4, so the height is fixed at 200 and
    // the surface becomes 400x200. Passing 0 lets the loader work out the other side.
    const bool byWidth = scaleX >= scaleY;
    SDL_Surface* surface =
        IMG_LoadSizedSVG_RW(source, byWidth ? pixelWidth : 0, byWidth ? 0 : pixelHeight);
    SDL_RWclose(source);
    return surface;
}

SDL_Surface* stretchedCopy(SDL_Surface* surface, int pixelWidth, int pixelHeight) {
    SDL_Surface* stretched =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, surface->format->format);
    // The stretch needs both surfaces in the same format, hence the copy is created with the
    // source's.
    if (stretched && SDL_SoftStretchLinear(surface, nullptr, stretched, nullptr) != 0) {
        SDL_FreeSurface(stretched);
        return nullptr;
    }
    return stretched;
}

namespace {

// Straight-alpha "over": a blended blit onto a transparent surface would
// darken the glyphs' edges.
void drawOver(SDL_Surface& target, SDL_Surface& line, int left, int top) {
    for (int y = 0; y < line.h; ++y) {
        const int row = top + y;
        if (row < 0 || row >= target.h) {
            continue;
        }
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) + y * line.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + row * target.pitch);
        for (int x = 0; x < line.w; ++x) {
            const int column = left + x;
            const Uint32 source = from[x];
            const Uint32 sourceAlpha = source >> 24;
            // Skipping clear source pixels also keeps alpha above 0 for the division below.
            if (column < 0 || column >= target.w || sourceAlpha == 0) {
                continue;
            }
            const Uint32 below = to[column];
            // Half-covered white (alpha 128) over opaque black leaves 127 for what lies below:
            // alpha is 255 and each channel 128. Over a clear pixel belowAlpha is 0 and the source
            // colour stays as it is.
            const Uint32 belowAlpha = (below >> 24) * (255 - sourceAlpha) / 255;
            const Uint32 alpha = sourceAlpha + belowAlpha;
            Uint32 mixed = alpha << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const Uint32 channel =
                    (((source >> shift) & 0xFF) * sourceAlpha + ((below >> shift) & 0xFF) * belowAlpha) / alpha;
                mixed |= channel << shift;
            }
            to[column] = mixed;
        }
    }
}

void drawLines(SDL_Surface& target, TTF_Font* font, const TextLayout& layout, Color color, int left, int top) {
    // The ink is opaque whatever the colour's alpha.
    const SDL_Color ink{color.r, color.g, color.b, 255};
    for (const auto& line : layout.lines) {
        if (line.text.empty()) {
            continue;
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.text.c_str(), ink);
        // drawOver reads whole 32-bit pixels with alpha in the top byte, so the line must be
        // ARGB8888.
        SDL_Surface* converted = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (converted) {
            drawOver(target, *converted, line.x - left, line.y - top);
        }
        SDL_FreeSurface(converted);
        SDL_FreeSurface(rendered);
    }
}

}  // namespace

SDL_Surface* renderLines(TTF_Font* font, const TextLayout& layout, Color color, Color shadow, int shadowOffset) {
    if (!font || layout.lines.empty()) {
        return nullptr;
    }
    int left = layout.lines.front().x;
    int right = left;
    for (const auto& line : layout.lines) {
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.metrics.width);
    }
    const int top = layout.lines.front().y;
    const int offset = shadow.a > 0 ? shadowOffset : 0;
    // Relies on the lines running from top to bottom. Lines at y 0 and 20, a font height of 18 and
    // a shadow offset of 2 make 40 rows.
    const int height = layout.lines.back().y - top + TTF_FontHeight(font) + offset;
    if (right <= left || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, right - left + offset, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    if (offset > 0) {
        // A smaller origin moves the shadow right and down: with offset 2, a line at the left edge
        // starts in column 2, while the text drawn over it starts in column 0.
        drawLines(*surface, font, layout, shadow, left - offset, top - offset);
    }
    drawLines(*surface, font, layout, color, left, top);
    return surface;
}

}  // namespace qs

#pragma once

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "runtime/text_layout.h"

namespace qs {

// The SVG document rasterised to cover pixelWidth x pixelHeight (the caller
// stretches the rest when the picture is scaled unevenly); nullptr on failure,
// with SDL's error set. The caller frees the surface.
SDL_Surface* rasteriseSvg(const VectorImage& image, int pixelWidth, int pixelHeight);

// A copy of a 32-bit surface stretched smoothly to pixelWidth x pixelHeight,
// exactly as SDL's software renderer stretches a whole picture while drawing
// it; nullptr on failure. The caller frees both surfaces.
SDL_Surface* stretchedCopy(SDL_Surface* surface, int pixelWidth, int pixelHeight);

// The laid-out lines in one colour on a transparent surface that starts at
// the layout's leftmost line and its first line's top, over a copy in the
// shadow colour shadowOffset pixels down and right (none when its alpha is
// 0); nullptr when there is nothing to draw or on failure.
SDL_Surface* renderLines(TTF_Font* font, const TextLayout& layout, Color color, Color shadow, int shadowOffset);

}  // namespace qs

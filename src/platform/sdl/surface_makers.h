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

// The laid-out lines in one colour on a transparent surface that starts at
// the layout's leftmost line and its first line's top, over a copy in the
// shadow colour shadowOffset pixels down and right (none when its alpha is
// 0); nullptr when there is nothing to draw or on failure.
SDL_Surface* renderLines(TTF_Font* font, const TextLayout& layout, Color color, Color shadow, int shadowOffset);

}  // namespace qs

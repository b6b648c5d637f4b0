#pragma once

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "runtime/draw_list.h"

namespace qs {

// The SVG document rasterised to cover pixelWidth x pixelHeight (the caller
// stretches the rest when the picture is scaled unevenly); nullptr on failure,
// with SDL's error set. The caller frees the surface.
SDL_Surface* rasteriseSvg(const VectorImage& image, int pixelWidth, int pixelHeight);

// The text in one colour on a transparent surface; lines break at '\n' and,
// when wrapWidth > 0, between words to fit wrapWidth pixels, each line aligned
// as the style says. nullptr for an empty text or on failure.
SDL_Surface* renderText(TTF_Font* font, const TextContent& text, int wrapWidth);

}  // namespace qs

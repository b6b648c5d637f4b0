#pragma once

#include <SDL.h>

#include "platform/sdl/rect_set.h"

namespace qs {

// Where a raster hides what lies beneath it and where it can change it at
// all, in its own pixels. Damage and repaint use both: a breathing glow
// changes only its inked pixels, and a tile's rim hides the glow under it.
struct PixelCoverage {
    bool known = false;  // false: it may change every pixel and hides none
    RectSet opaque;      // disjoint rectangles of fully opaque pixels, the largest first
    RectSet ink;         // rectangles holding every pixel that is not fully transparent
};

// The coverage of a 32-bit surface with an alpha channel; unknown otherwise.
// The opaque rectangles are found greedily (the largest, then the largest of
// what is left), stopping where they would hide little; the ink is bounded
// by horizontal bands, each as wide as its rows' ink.
PixelCoverage coverageOf(const SDL_Surface& surface);

}  // namespace qs

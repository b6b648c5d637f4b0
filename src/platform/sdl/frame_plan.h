#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/sdl/rect_set.h"
#include "runtime/graphics.h"

namespace qs {

// One texture copy of a painted frame, exactly as it is handed to SDL.
struct Blit {
    SDL_Texture* texture = nullptr;  // owned by the painter's caches
    std::uint64_t serial = 0;        // unique per texture ever made: its identity across frames
    SDL_Rect target{};               // target pixels
    SDL_Rect clip{};                 // target pixels; meaningful when clipped
    bool clipped = false;
    Uint8 alpha = 255;
    bool scaled = false;  // the texture is stretched to the target
    // Both within its area (a plan is searched through them several times a frame).
    RectSet opaque;           // target pixels the copy makes fully opaque
    RectSet ink;              // target pixels it can change, when inkBounded
    bool inkBounded = false;  // false: it can change any pixel of its area

    // The pixels the copy can touch.
    SDL_Rect area() const;
    // The pixels whose colour is this copy's own whatever lies beneath.
    const RectSet& hidden() const { return opaque; }
    // The pixels of its area that the copy can change: outside its ink it
    // only blends fully transparent pixels, which leave what is beneath.
    RectSet touched() const;
    // Opaque over all of its target: copying is blending then.
    bool wholeOpaque() const;
    // Same pixels drawn the same way (the texture by its identity).
    bool sameAs(const Blit& other) const;
};

// Everything one frame draws, back to front, over a background.
struct FramePlan {
    std::vector<Blit> blits;
    Color background = rgb(0x000000);
    int width = 0;   // target pixels
    int height = 0;  // target pixels
};

}  // namespace qs

/*
 * Draws through a software renderer into a surface in memory, which savePng and pixel then read
 * directly. The painter needs the renderer and the renderer needs the surface, so they are built
 * from the surface up and released in reverse.
 */
#include "platform/headless/headless_surface.h"

#include <SDL_image.h>

#include <stdexcept>

namespace qs {

HeadlessSurface::HeadlessSurface(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        throw std::runtime_error(std::string("Cannot create a drawing surface: ") + SDL_GetError());
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // The destructor does not run when a constructor throws, so the surface is released here.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Cannot create a software renderer: ") + SDL_GetError());
    }
    painter = std::make_unique<SdlPainter>(renderer);
}

HeadlessSurface::~HeadlessSurface() {
    painter.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void HeadlessSurface::paint(const DrawList& list) {
    painter->paint(list);
    // The renderer batches its commands: flush them into the surface now.
    SDL_RenderFlush(renderer);
}

void HeadlessSurface::savePng(const std::string& path) const {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        throw std::runtime_error("Cannot write \"" + path + "\": " + SDL_GetError());
    }
}

Color HeadlessSurface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return {0, 0, 0, 0};
    }
    // The pitch is a row's length in bytes and may exceed width times 4, so the row is found in
    // bytes and only then indexed as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color color;
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace qs

#include "platform/sdl/software_canvas.h"

#include <stdexcept>
#include <string>

namespace qs {

SoftwareCanvas::SoftwareCanvas(SDL_Window* shownWindow) : window(shownWindow) {
    // Without this SDL may back the surface with an OpenGL texture, which on
    // software GL costs what this canvas is here to save.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    open();
    if (!surfaceRenderer) {
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    if (surfaceRenderer) {
        SDL_DestroyRenderer(surfaceRenderer);
    }
}

// The window's surface is made afresh after every change of size, and the
// renderer is bound to the surface it was made for.
void SoftwareCanvas::open() {
    if (surfaceRenderer) {
        SDL_DestroyRenderer(surfaceRenderer);
        surfaceRenderer = nullptr;
    }
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        surfaceRenderer = SDL_CreateSoftwareRenderer(surface);
    }
}

void SoftwareCanvas::show(const std::vector<SDL_Rect>& areas) {
    if (areas.empty()) {
        return;
    }
    // Whatever the renderer still holds back reaches the surface before it is shown.
    SDL_RenderFlush(surfaceRenderer);
    SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
}

bool SoftwareCanvas::resized(const std::function<void()>& dropTextures) {
    dropTextures();
    open();
    return true;
}

}  // namespace qs

/*
 * Draws each frame into a texture of its own and copies that to the window, so what was painted
 * carries over from one frame to the next. begin() makes the texture the render target and show()
 * hands that role back to the window, so each frame's drawing has to follow its own begin(). A
 * turn or a new size replaces the texture, and the picture it held is lost.
 */
#include "platform/sdl/accelerated_canvas.h"

#include <algorithm>
#include <cstring>

namespace qs {

std::unique_ptr<AcceleratedCanvas> AcceleratedCanvas::open(SDL_Window* window) {
    // Only SDL's own calls touch the renderer, so it may batch them.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        return nullptr;
    }
    return std::unique_ptr<AcceleratedCanvas>(new AcceleratedCanvas(renderer));
}

AcceleratedCanvas::AcceleratedCanvas(SDL_Renderer* renderer) : windowRenderer(renderer) {
    makeCanvas();
}

AcceleratedCanvas::~AcceleratedCanvas() {
    if (canvas) {
        SDL_DestroyTexture(canvas);
    }
    SDL_DestroyRenderer(windowRenderer);
}

std::string AcceleratedCanvas::name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(windowRenderer, &info) == 0 && info.name ? info.name : "accelerated";
}

void AcceleratedCanvas::makeCanvas() {
    if (canvas) {
        SDL_DestroyTexture(canvas);
    }
    int width = 0;
    int height = 0;
    // When turned, the sides swap: a 720 by 1280 window gets a 1280 by 720 texture.
    SDL_GetRendererOutputSize(windowRenderer, turned ? &height : &width, turned ? &width : &height);
    // SDL refuses a texture with a zero side, hence at least 1 each way.
    canvas = SDL_CreateTexture(windowRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               std::max(1, width), std::max(1, height));
    if (canvas) {
        // The copy replaces the window's pixels outright instead of blending with them.
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    }
}

bool AcceleratedCanvas::begin() {
    return canvas && SDL_SetRenderTarget(windowRenderer, canvas) == 0;
}

void AcceleratedCanvas::show(const std::vector<SDL_Rect>& areas) {
    if (areas.empty()) {
        return;
    }
    // Back to the window before its size is asked below: with a texture as target, SDL reports the
    // texture's size.
    SDL_SetRenderTarget(windowRenderer, nullptr);
    SDL_RenderSetClipRect(windowRenderer, nullptr);
    if (turned) {
        // The landscape picture, turned about its centre, covers the window exactly.
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(windowRenderer, &width, &height);
        // For a 720 by 1280 window this is {-280, 280, 1280, 720}, centred at (360, 640); the
        // quarter turn clockwise makes it span 0 to 720 across and 0 to 1280 down.
        const SDL_Rect target{(width - height) / 2, (height - width) / 2, height, width};
        SDL_RenderCopyEx(windowRenderer, canvas, nullptr, &target, 90.0, nullptr, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopy(windowRenderer, canvas, nullptr, nullptr);
    }
    SDL_RenderPresent(windowRenderer);
}

bool AcceleratedCanvas::turn(bool turnedNow) {
    if (turnedNow != turned) {
        // Set first, since makeCanvas() reads it to choose the sides.
        turned = turnedNow;
        makeCanvas();
    }
    return true;
}

// The renderer stays: its textures stay valid.
bool AcceleratedCanvas::resized(const std::function<void()>&) {
    makeCanvas();
    return false;
}

bool AcceleratedCanvas::isSoftwareOpenGl() const {
    SDL_RendererInfo info{};
    // Only six characters are compared, so "opengles2" matches too.
    if (SDL_GetRendererInfo(windowRenderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    // The renderer made its context current; GL_RENDERER names the rasteriser.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* text = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
    if (!text) {
        return false;
    }
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (std::strstr(text, software)) {
            return true;
        }
    }
    return false;
}

}  // namespace qs

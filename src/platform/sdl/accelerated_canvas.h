#pragma once

#include "platform/sdl/window_canvas.h"

namespace qs {

// SDL's accelerated renderer painting into a texture of the window's size
// (its turn, when turned), which keeps the last frame; showing copies it to
// the screen.
class AcceleratedCanvas : public WindowCanvas {
public:
    // Null when the machine has no accelerated renderer for the window.
    static std::unique_ptr<AcceleratedCanvas> open(SDL_Window* window);
    ~AcceleratedCanvas() override;
    AcceleratedCanvas(const AcceleratedCanvas&) = delete;
    AcceleratedCanvas& operator=(const AcceleratedCanvas&) = delete;

    SDL_Renderer* renderer() const override { return windowRenderer; }
    std::string name() const override;
    bool begin() override;
    void show(const std::vector<SDL_Rect>& areas) override;
    bool resized(const std::function<void()>& dropTextures) override;
    bool turn(bool turned) override;
    // Whether its OpenGL is a software rasteriser (Mesa's llvmpipe, softpipe, swrast).
    bool isSoftwareOpenGl() const;

private:
    explicit AcceleratedCanvas(SDL_Renderer* renderer);
    void makeCanvas();

    SDL_Renderer* windowRenderer;
    SDL_Texture* canvas = nullptr;
    bool turned = false;
};

}  // namespace qs

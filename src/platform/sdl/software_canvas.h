#pragma once

#include "platform/sdl/window_canvas.h"

namespace qs {

// SDL's software renderer painting straight into the window's surface, which
// holds the last frame; only the painted areas are sent to the display.
class SoftwareCanvas : public WindowCanvas {
public:
    explicit SoftwareCanvas(SDL_Window* window);  // throws std::runtime_error
    ~SoftwareCanvas() override;
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const override { return surfaceRenderer; }
    std::string name() const override { return "software"; }
    bool begin() override { return surfaceRenderer != nullptr; }
    void show(const std::vector<SDL_Rect>& areas) override;
    bool resized(const std::function<void()>& dropTextures) override;
    // The window's own surface cannot be shown turned.
    bool turn(bool turned) override { return !turned; }

private:
    void open();

    SDL_Window* window;
    SDL_Renderer* surfaceRenderer = nullptr;
};

}  // namespace qs

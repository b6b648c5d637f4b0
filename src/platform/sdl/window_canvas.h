#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace qs {

// Where the window's pictures are painted: a renderer whose target keeps the
// last frame, so a new frame only paints what changed, and a way to show the
// areas just painted.
class WindowCanvas {
public:
    virtual ~WindowCanvas() = default;

    virtual SDL_Renderer* renderer() const = 0;
    // "software", or the name of the accelerated render driver.
    virtual std::string name() const = 0;
    // Makes the canvas the target to paint on; false when it cannot be
    // painted now (the renderer changed: see resized).
    virtual bool begin() = 0;
    // Shows the areas painted since begin (target pixels).
    virtual void show(const std::vector<SDL_Rect>& areas) = 0;
    // Follows a change of the window's size; true when the renderer had to
    // be replaced. SDL destroys a renderer's textures with it, so before
    // replacing it the canvas calls `dropTextures`, which must let go of
    // every texture made with it. Either way the canvas has lost its picture.
    virtual bool resized(const std::function<void()>& dropTextures) = 0;
    // Shows its picture turned a quarter right from now on (a landscape
    // picture in a portrait window: LandscapeTurn), or not; false when this
    // canvas cannot. A change loses the canvas's picture.
    virtual bool turn(bool turned) = 0;
};

// The cheapest canvas for this machine: the GPU through SDL's accelerated
// renderer, unless OpenGL here would be Mesa's software rasteriser, for which
// painting on the window's own surface in software costs a fraction.
// SDL_RENDER_DRIVER chooses instead ("software", "opengl", "opengles2").
// Throws std::runtime_error when nothing can draw into the window.
std::unique_ptr<WindowCanvas> openWindowCanvas(SDL_Window* window);

}  // namespace qs

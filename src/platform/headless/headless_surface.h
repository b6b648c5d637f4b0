#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/sdl/sdl_painter.h"
#include "runtime/draw_list.h"

namespace qs {

// The SDL painter on a software renderer over an in-memory surface: renders
// with no display at all, for tests and screenshots.
class HeadlessSurface : public Painter {
public:
    HeadlessSurface(int width, int height);  // pixels
    ~HeadlessSurface() override;
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    void paint(const DrawList& list) override;
    // Throws std::runtime_error naming the file when it cannot be written.
    void savePng(const std::string& path) const;
    // The colour at a pixel; (0, 0, 0, 0) outside the surface.
    Color pixel(int x, int y) const;

    int width() const { return surface->w; }
    int height() const { return surface->h; }
    SdlPainter::Statistics statistics() const { return painter->statistics(); }
    const TextMeasure& textMeasure() const { return painter->textMeasure(); }

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
};

}  // namespace qs

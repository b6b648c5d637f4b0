#include "platform/sdl/window_canvas.h"

#include <cstdlib>
#include <filesystem>
#include <strings.h>

#include "platform/sdl/accelerated_canvas.h"
#include "platform/sdl/software_canvas.h"

namespace qs {

namespace {

// Measured in a 1280x800 window: a whole frame costs about 70 ms of CPU on
// Mesa's software OpenGL and a few ms on SDL's software renderer, while on a
// GPU the accelerated renderer is the faster one. Without a graphics device
// Mesa can only rasterise in software, and asking it would load it for nothing.
bool mayHaveGraphicsDevice() {
#ifdef __linux__
    if (std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
        return false;
    }
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) && !std::filesystem::is_empty("/dev/dri", error);
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<WindowCanvas> openWindowCanvas(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = driver && *driver;
    if (chosen && strcasecmp(driver, "software") == 0) {
        return std::make_unique<SoftwareCanvas>(window);
    }
    if (!chosen && !mayHaveGraphicsDevice()) {
        return std::make_unique<SoftwareCanvas>(window);
    }
    auto accelerated = AcceleratedCanvas::open(window);
    if (accelerated && (chosen || !accelerated->isSoftwareOpenGl())) {
        return accelerated;
    }
    accelerated.reset();
    return std::make_unique<SoftwareCanvas>(window);
}

}  // namespace qs

/*
 * Fetches the root window's pixels from an X display, wraps them in an SDL surface and saves that
 * as a PNG.
 */
#include "window/screen_shot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <SDL.h>
#include <SDL_image.h>

namespace qs::bench {

bool saveScreen(const std::string& displayName, const std::string& file) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) {
        return false;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    bool saved = false;
    // The surface below is described as 32 bits per pixel, so an image of another depth is not
    // saved and the result is false.
    if (image && image->bits_per_pixel == 32) {
        // The surface borrows the image's pixels without copying them, so it is freed before
        // XDestroyImage releases them.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image->data, image->width, image->height, 32, image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
        saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_FreeSurface(surface);
    }
    if (image) {
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return saved;
}

}  // namespace qs::bench

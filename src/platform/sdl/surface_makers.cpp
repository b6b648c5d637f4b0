#include "platform/sdl/surface_makers.h"

#include <SDL_image.h>

namespace qs {

SDL_Surface* rasteriseSvg(const VectorImage& image, int pixelWidth, int pixelHeight) {
    SDL_RWops* source = SDL_RWFromConstMem(image.svg().data(), static_cast<int>(image.svg().size()));
    if (!source) {
        return nullptr;
    }
    // The loader keeps the aspect ratio: fix the axis that needs the larger
    // scale so the surface covers the target and is only ever shrunk.
    const double scaleX = image.width() > 0 ? pixelWidth / image.width() : 1;
    const double scaleY = image.height() > 0 ? pixelHeight / image.height() : 1;
    const bool byWidth = scaleX >= scaleY;
    SDL_Surface* surface =
        IMG_LoadSizedSVG_RW(source, byWidth ? pixelWidth : 0, byWidth ? 0 : pixelHeight);
    SDL_RWclose(source);
    return surface;
}

namespace {
int wrappedAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

SDL_Surface* renderText(TTF_Font* font, const TextContent& text, int wrapWidth) {
    if (!font || text.text.empty()) {
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, wrappedAlignment(text.style.align));
    const SDL_Color color{text.style.color.r, text.style.color.g, text.style.color.b, 255};
    return TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), color,
                                          static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
}

}  // namespace qs

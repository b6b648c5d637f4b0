#include "platform/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/sdl/surface_makers.h"

namespace qs {

namespace {
int toPixels(double value) { return static_cast<int>(std::lround(value)); }

SDL_Rect toPixelRect(const RectF& rect) {
    const PixelBox box = pixelBoxOf(rect);
    return {box.x, box.y, box.width, box.height};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &out);
    return out;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* target) : renderer(target), measure(fonts) {}

void SdlPainter::paint(const DrawList& list) {
    ++frame;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, 255);
    SDL_RenderClear(renderer);
    for (const DrawCommand& command : list.commands) {
        draw(command);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (frame % 30 == 0) {
        pictures.evictUsedBefore(frame - evictAfterFrames);
        texts.evictUsedBefore(frame - evictAfterFrames);
    }
}

SdlPainter::Statistics SdlPainter::statistics() const {
    return {picturesRasterised, textsRendered, pictures.size(), texts.size()};
}

void SdlPainter::draw(const DrawCommand& command) {
    if (command.alpha <= 0) {
        return;
    }
    if (command.kind == DrawCommand::Kind::image && command.image) {
        drawImage(command);
    } else if (command.kind == DrawCommand::Kind::text && command.text) {
        drawText(command);
    }
}

void SdlPainter::drawImage(const DrawCommand& command) {
    const SDL_Rect target{toPixels(command.destination.x), toPixels(command.destination.y),
                          toPixels(command.destination.width), toPixels(command.destination.height)};
    if (target.w <= 0 || target.h <= 0 || !setClip(command, nullptr)) {
        return;
    }
    CachedTexture* entry = pictureFor(*command.image, target.w, target.h);
    if (entry) {
        blit(*entry, target, command.alpha);
    }
}

// The text is drawn as its layout places it in the box (wrapped, shrunk or
// shortened to fit); the box also clips, which a text that fits never needs.
void SdlPainter::drawText(const DrawCommand& command) {
    const TextContent& text = *command.text;
    const PixelBox box = pixelBoxOf(command.destination);
    CachedTexture* entry = textFor(command, box);
    if (!entry) {
        return;
    }
    const SDL_Rect target{box.x + entry->offsetX, box.y + entry->offsetY, entry->width, entry->height};
    SDL_Rect bounds = target;
    if (text.boxWidth > 0) {
        bounds.x = box.x;
        bounds.w = box.width;
    }
    if (text.boxHeight > 0) {
        bounds.y = box.y;
        bounds.h = box.height;
    }
    if (setClip(command, &bounds)) {
        blit(*entry, target, command.alpha * text.style.color.a / 255.0);
    }
}

CachedTexture* SdlPainter::pictureFor(const VectorImage& image, int width, int height) {
    const PictureKey key{image.id(), width, height};
    if (CachedTexture* found = pictures.find(key, frame)) {
        return found->texture ? found : nullptr;
    }
    ++picturesRasterised;
    SDL_Surface* surface = rasteriseSvg(image, width, height);
    if (!surface) {
        reportOnce(image.id(), "picture", image.name());
    }
    CachedTexture entry = makeTexture(surface);
    entry.lastUsedFrame = frame;
    CachedTexture& stored = pictures.store(key, entry);
    return stored.texture ? &stored : nullptr;
}

CachedTexture* SdlPainter::textFor(const DrawCommand& command, const PixelBox& box) {
    const TextContent& text = *command.text;
    const int pixelSize = std::max(1, toPixels(text.style.size * command.textScale));
    CachedTexture* found = texts.find(text.id, frame);
    if (found && found->version == text.version && found->pixelSize == pixelSize &&
        found->boxWidth == box.width && found->boxHeight == box.height) {
        return found->texture ? found : nullptr;
    }
    ++textsRendered;
    const TextLayout layout = layoutTextCommand(command, measure);
    TTF_Font* font = fonts.font(text.style.font, text.style.bold, layout.pixelSize);
    const int shadowOffset = std::max(1, toPixels(command.textScale));
    SDL_Surface* surface = renderLines(font, layout, text.style.color, text.style.shadow, shadowOffset);
    if (!surface && font && !text.text.empty()) {
        reportOnce(text.id, "text", text.text);
    }
    CachedTexture entry = makeTexture(surface);
    entry.version = text.version;
    entry.pixelSize = pixelSize;
    entry.boxWidth = box.width;
    entry.boxHeight = box.height;
    if (!layout.lines.empty()) {
        entry.offsetY = layout.lines.front().y;
        entry.offsetX = layout.lines.front().x;
        for (const auto& line : layout.lines) {
            entry.offsetX = std::min(entry.offsetX, line.x);
        }
    }
    entry.lastUsedFrame = frame;
    CachedTexture& stored = texts.store(text.id, entry);
    return stored.texture ? &stored : nullptr;
}

// Takes ownership of the surface; an empty entry stands for "nothing to draw"
// so a failing picture is not retried every frame.
CachedTexture SdlPainter::makeTexture(SDL_Surface* surface) {
    CachedTexture entry;
    if (!surface) {
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // Pictures shown unevenly scaled are stretched on one axis: smoothly.
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        entry.width = surface->w;
        entry.height = surface->h;
    }
    SDL_FreeSurface(surface);
    return entry;
}

// Sets the renderer's clip to the command's clip, narrowed to `box` when given;
// false when nothing would show.
bool SdlPainter::setClip(const DrawCommand& command, const SDL_Rect* box) {
    if (!command.clipped && !box) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    SDL_Rect clip = box ? *box : toPixelRect(command.clip);
    if (command.clipped && box) {
        clip = intersect(clip, toPixelRect(command.clip));
    }
    if (clip.w <= 0 || clip.h <= 0) {
        return false;
    }
    SDL_RenderSetClipRect(renderer, &clip);
    return true;
}

void SdlPainter::blit(const CachedTexture& entry, const SDL_Rect& target, double alpha) {
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    SDL_SetTextureAlphaMod(entry.texture, static_cast<Uint8>(std::lround(clamped * 255)));
    SDL_RenderCopy(renderer, entry.texture, nullptr, &target);
}

void SdlPainter::reportOnce(std::uint64_t id, const char* what, const std::string& name) {
    if (reported.emplace(what, id).second) {
        std::cerr << "Cannot draw " << what << " \"" << name << "\": " << SDL_GetError() << "\n";
    }
}

}  // namespace qs

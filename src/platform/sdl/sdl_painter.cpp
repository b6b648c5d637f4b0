#include "platform/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <optional>

#include "platform/sdl/frame_damage.h"
#include "platform/sdl/surface_makers.h"
#include "runtime/log.h"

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

bool isEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

// Whether the copy can change any pixel of the area: outside its ink it
// blends only fully transparent pixels.
bool touches(const Blit& blit, const SDL_Rect& area) {
    const RectSet touched = blit.touched();
    return std::any_of(touched.begin(), touched.end(),
                       [&](const SDL_Rect& part) { return SDL_HasIntersection(&part, &area) == SDL_TRUE; });
}

bool stretchesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

}  // namespace

unsigned SdlPainter::defaultPictureThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 6u);
}

SdlPainter::SdlPainter(SDL_Renderer* target, std::size_t budgetBytes, std::function<void()> picturesFinished,
                       unsigned threads)
    : renderer(target),
      softwareStretch(stretchesInSoftware(target)),
      budget(budgetBytes),
      measure(fonts),
      workshop(threads, std::move(picturesFinished)) {}

void SdlPainter::dropTextures() {
    pictures.clear();
    coverPictures.clear();
    texts.clear();
    shown = {};  // its copies named the textures just let go
    shownValid = false;
}

void SdlPainter::useRenderer(SDL_Renderer* target) {
    dropTextures();
    renderer = target;
    softwareStretch = stretchesInSoftware(target);
}

// The plan of the list once every picture it shows is rasterised.
FramePlan SdlPainter::completePlan(const DrawList& list) {
    FramePlan result = plan(list);
    while (!planComplete) {
        workshop.waitForAll();
        result = plan(list);
    }
    return result;
}

void SdlPainter::paint(const DrawList& list) {
    shown = completePlan(list);
    shownValid = true;
    replay(shown, nullptr);
    releaseUnused(list.scene);
}

std::vector<SDL_Rect> SdlPainter::paintChanges(const DrawList& list, bool mayWait) {
    FramePlan next = mayWait ? completePlan(list) : plan(list);
    if (!planComplete) {
        return {};
    }
    const SDL_Rect whole{0, 0, next.width, next.height};
    std::vector<SDL_Rect> areas;
    if (!shownValid) {
        areas.push_back(whole);
    } else {
        areas = damageBetween(shown, next);
    }
    if (softwareStretch) {
        includeStretchedWhole(areas, next);
    }
    if (areas.size() == 1 && SDL_RectEquals(&areas.front(), &whole)) {
        replay(next, nullptr);
    } else {
        for (const SDL_Rect& area : areas) {
            replay(next, &area);
        }
    }
    shown = std::move(next);
    shownValid = true;
    releaseUnused(list.scene);
    return areas;
}

SdlPainter::Statistics SdlPainter::statistics() const {
    return {workshop.rasterised(), textsRendered, pictures.size() + coverPictures.size(), texts.size(),
            pictures.bytes() + coverPictures.bytes() + texts.bytes()};
}

FramePlan SdlPainter::plan(const DrawList& list) {
    ++frame;
    planComplete = true;
    FramePlan result;
    result.background = list.background;
    result.width = list.width;
    result.height = list.height;
    result.blits.reserve(list.commands.size());
    for (const DrawCommand& command : list.commands) {
        if (command.alpha <= 0) {
            continue;
        }
        if (command.kind == DrawCommand::Kind::image && command.image) {
            planImage(result, command);
        } else if (command.kind == DrawCommand::Kind::text && command.text) {
            planText(result, command);
        }
    }
    return result;
}

void SdlPainter::planImage(FramePlan& result, const DrawCommand& command) {
    const SDL_Rect target{toPixels(command.destination.x), toPixels(command.destination.y),
                          toPixels(command.destination.width), toPixels(command.destination.height)};
    const SDL_Rect clip = command.clipped ? toPixelRect(command.clip) : SDL_Rect{};
    if (isEmpty(target) || (command.clipped && isEmpty(clip))) {
        return;
    }
    const SDL_Rect shown = intersect(target, clip);
    const bool cut = command.clipped && !SDL_RectEquals(&target, &shown);
    if (CachedTexture* entry = pictureFor(*command.image, target.w, target.h, cut)) {
        addBlit(result, *entry, target, command.clipped ? &clip : nullptr, command.alpha);
    }
}

// The text is drawn as its layout places it in the box (wrapped, shrunk or
// shortened to fit); the box also clips, which a text that fits never needs.
void SdlPainter::planText(FramePlan& result, const DrawCommand& command) {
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
    if (command.clipped) {
        bounds = intersect(bounds, toPixelRect(command.clip));
    }
    if (!isEmpty(bounds)) {
        addBlit(result, *entry, target, &bounds, command.alpha * text.style.color.a / 255.0);
    }
}

void SdlPainter::addBlit(FramePlan& result, const CachedTexture& entry, const SDL_Rect& target,
                         const SDL_Rect* clip, double alpha) {
    Blit blit;
    blit.texture = entry.texture;
    blit.serial = entry.serial;
    blit.target = target;
    if (clip) {
        blit.clipped = true;
        blit.clip = *clip;
    }
    blit.alpha = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    blit.scaled = entry.width != target.w || entry.height != target.h;
    if (!blit.scaled && entry.coverage.known) {
        const SDL_Rect bounds = blit.area();
        blit.ink = entry.coverage.ink.movedWithin(target.x, target.y, bounds);
        blit.inkBounded = true;
        if (blit.alpha == 255) {
            blit.opaque = entry.coverage.opaque.movedWithin(target.x, target.y, bounds);
        }
    }
    result.blits.push_back(blit);
}

// Without an area: the whole frame, exactly as the plan says. With one: the
// same, seen through the area, so the pixels inside come out as a whole frame
// would have them (stretched copies the area cuts excepted: see
// includeStretchedWhole).
//
// A copy opaque over the whole area hides everything before it, so the
// painting starts there.
void SdlPainter::replay(const FramePlan& frameShown, const SDL_Rect* area) {
    const SDL_Rect whole{0, 0, frameShown.width, frameShown.height};
    const std::optional<std::size_t> cover = coveringBlit(frameShown, area ? *area : whole);
    if (!cover) {
        layBackground(frameShown.background, area);
    }
    for (std::size_t i = cover.value_or(0); i < frameShown.blits.size(); ++i) {
        const Blit& blit = frameShown.blits[i];
        SDL_Rect clip = blit.clip;
        if (area) {
            clip = intersect(blit.clipped ? blit.clip : *area, *area);
            if (isEmpty(clip) || !SDL_HasIntersection(&clip, &blit.target) || !touches(blit, clip)) {
                continue;
            }
        }
        SDL_RenderSetClipRect(renderer, area || blit.clipped ? &clip : nullptr);
        SDL_SetTextureAlphaMod(blit.texture, blit.alpha);
        // Blending a wholly opaque copy gives exactly its own pixels: copied
        // straight they cost a fraction (a page's background, every frame).
        SDL_SetTextureBlendMode(blit.texture,
                                blit.wholeOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, blit.texture, nullptr, &blit.target);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlPainter::layBackground(const Color& background, const SDL_Rect* area) {
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    if (!area) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        return;
    }
    SDL_RenderSetClipRect(renderer, area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, area);
}

// The last copy opaque over all of the area.
std::optional<std::size_t> SdlPainter::coveringBlit(const FramePlan& frameShown, const SDL_Rect& area) {
    for (std::size_t i = frameShown.blits.size(); i-- > 0;) {
        for (const SDL_Rect& hidden : frameShown.blits[i].hidden()) {
            const SDL_Rect covered = intersect(area, hidden);
            if (SDL_RectEquals(&area, &covered)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

// What a new scene does not show is not coming back soon: its textures go
// at once. Otherwise the least recently drawn go while over the budget, and
// whatever went unused for a long while.
void SdlPainter::releaseUnused(std::uint64_t listScene) {
    workshop.dropUncollected();
    pictures.releaseReplaced();
    coverPictures.releaseReplaced();
    texts.releaseReplaced();
    if (listScene != scene) {
        scene = listScene;
        pictures.evictUsedBefore(frame);
        coverPictures.evictUsedBefore(frame);
        texts.evictUsedBefore(frame);
    }
    while (pictures.bytes() + coverPictures.bytes() + texts.bytes() > budget &&
           std::min({pictures.oldestUse(), coverPictures.oldestUse(), texts.oldestUse()}) < frame) {
        evictLeastRecentlyUsed();
    }
    if (frame % 30 == 0) {
        pictures.evictUsedBefore(frame - evictAfterFrames);
        coverPictures.evictUsedBefore(frame - evictAfterFrames);
        texts.evictUsedBefore(frame - evictAfterFrames);
    }
}

void SdlPainter::evictLeastRecentlyUsed() {
    const std::int64_t oldest = std::min({pictures.oldestUse(), coverPictures.oldestUse(), texts.oldestUse()});
    if (pictures.oldestUse() == oldest) {
        pictures.evictOneUsedIn(oldest);
    } else if (coverPictures.oldestUse() == oldest) {
        coverPictures.evictOneUsedIn(oldest);
    } else {
        texts.evictOneUsedIn(oldest);
    }
}

// A picture drawn whole, or cut only by the edge of a damaged area, uses its
// texture of exactly the shown size. One that its own clip cuts is drawn, as
// SDL always drew it, stretched from the texture as rasterised, unless that
// already has the shown size. A picture not made yet is ordered from the
// workshop, and the plan is not complete.
CachedTexture* SdlPainter::pictureFor(const VectorImage& image, int width, int height, bool cutByClip) {
    const PictureKey key{image.id(), width, height};
    CachedTexture* found = pictures.find(key, frame);
    if (found && cutByClip && found->stretched) {
        found = nullptr;  // it would show the cut otherwise than SDL cuts the picture
    }
    if (!found && cutByClip) {
        found = coverPictures.find(key, frame);
    }
    if (found) {
        return found->texture ? found : nullptr;
    }
    const bool exactSize = !cutByClip;
    if (!workshop.isFinished(key, exactSize)) {
        workshop.order(key, image);
    }
    if (!workshop.isFinished(key, exactSize)) {
        planComplete = false;
        return nullptr;
    }
    CachedTexture* made = storePicture(image, key, exactSize);
    return made->texture ? made : nullptr;
}

CachedTexture* SdlPainter::storePicture(const VectorImage& image, const PictureKey& key, bool exactSize) {
    PictureWorkshop::Collected made = workshop.collect(key, exactSize);
    if (!made.surface) {
        SDL_SetError("%s", made.error.c_str());
        reportOnce(image.id(), "picture", image.name());
    }
    const auto [imageId, width, height] = key;
    const bool shownSize = made.surface && made.surface->w == width && made.surface->h == height;
    CachedTexture entry = makeTexture(made.surface);
    entry.coverage = made.coverage;
    // Made to the size from a larger raster: not what SDL shows of a cut picture.
    entry.stretched = made.stretched;
    entry.lastUsedFrame = frame;
    return &(shownSize || exactSize ? pictures : coverPictures).store(key, entry);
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
        // Pictures shown unevenly scaled are stretched on one axis: smoothly.
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        entry.serial = nextSerial++;
        entry.width = surface->w;
        entry.height = surface->h;
    }
    SDL_FreeSurface(surface);
    return entry;
}

void SdlPainter::reportOnce(std::uint64_t id, const char* what, const std::string& name) {
    if (reported.emplace(what, id).second) {
        Log::write(std::string("Cannot draw ") + what + " \"" + name + "\": " + SDL_GetError());
    }
}

}  // namespace qs

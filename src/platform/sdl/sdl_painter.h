#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/sdl/font_library.h"
#include "platform/sdl/frame_plan.h"
#include "platform/sdl/picture_workshop.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ttf_text_measure.h"
#include "runtime/draw_list.h"

namespace qs {

// Draws a DrawList through an SDL_Renderer, back to front, either whole or
// only where it differs from the frame painted before. Pictures are
// rasterised once per shown pixel size, at that size, and texts once per
// version, scale and box. Textures stay within a budget (the least recently drawn go first); a
// texture no frame used for `evictAfterFrames` painted frames is dropped, and
// so is every texture the first frame of a new scene does not use.
class SdlPainter : public Painter {
public:
    static constexpr std::int64_t evictAfterFrames = 300;
    static constexpr std::size_t defaultBudgetBytes = std::size_t{48} << 20;

    struct Statistics {
        std::int64_t picturesRasterised = 0;  // since construction
        std::int64_t textsRendered = 0;       // since construction
        std::size_t cachedPictures = 0;
        std::size_t cachedTexts = 0;
        std::size_t cachedBytes = 0;  // the cached textures' pixels
    };

    // Leaves a core to the event thread, and no more than a page needs at once.
    static unsigned defaultPictureThreads();

    // The renderer must outlive the painter, or be replaced with useRenderer.
    // `picturesFinished` runs on a worker thread whenever a picture has been
    // rasterised (see paintChanges). With no threads pictures are rasterised
    // as a frame asks for them.
    explicit SdlPainter(SDL_Renderer* renderer, std::size_t budgetBytes = defaultBudgetBytes,
                        std::function<void()> picturesFinished = {}, unsigned threads = defaultPictureThreads());

    // Clears to the list's background and draws every command; presenting is
    // the caller's job. Pictures not rasterised yet are rasterised first,
    // several at once.
    void paint(const DrawList& list) override;
    // Draws only the areas where the list shows something else than the frame
    // painted before, each cleared first; returns them (none: nothing changed).
    // Unless it may wait for pictures, a list with pictures still being
    // rasterised paints nothing: picturesPending() says so, and
    // picturesFinished will be called.
    std::vector<SDL_Rect> paintChanges(const DrawList& list, bool mayWait = true);
    bool picturesPending() const { return !planComplete; }
    // The next paintChanges paints the whole frame (the target was lost).
    void repaintAll() { shownValid = false; }
    // Lets go of every texture, while their renderer still lives; the next
    // paintChanges paints the whole frame.
    void dropTextures();
    // Draws through another renderer from now on. Textures still held are
    // let go first: the old renderer must still live, or dropTextures must
    // have been called before it went.
    void useRenderer(SDL_Renderer* renderer);

    Statistics statistics() const;
    // Measures texts as this painter lays them out; valid while it lives.
    const TextMeasure& textMeasure() const { return measure; }

private:
    using PictureKey = std::tuple<std::uint64_t, int, int>;  // image id, pixel w, pixel h

    FramePlan plan(const DrawList& list);
    void planImage(FramePlan& plan, const DrawCommand& command);
    void planText(FramePlan& plan, const DrawCommand& command);
    void addBlit(FramePlan& plan, const CachedTexture& entry, const SDL_Rect& target, const SDL_Rect* clip,
                 double alpha);
    void replay(const FramePlan& plan, const SDL_Rect* area);
    void layBackground(const Color& background, const SDL_Rect* area);
    static std::optional<std::size_t> coveringBlit(const FramePlan& plan, const SDL_Rect& area);
    void releaseUnused(std::uint64_t scene);
    void evictLeastRecentlyUsed();
    FramePlan completePlan(const DrawList& list);
    CachedTexture* pictureFor(const VectorImage& image, int width, int height, bool cutByClip);
    CachedTexture* storePicture(const VectorImage& image, const PictureKey& key, bool exactSize);
    CachedTexture* textFor(const DrawCommand& command, const PixelBox& box);
    CachedTexture makeTexture(SDL_Surface* surface);
    void reportOnce(std::uint64_t id, const char* what, const std::string& name);

    SDL_Renderer* renderer;
    bool softwareStretch = false;  // the renderer stretches in software (see includeStretchedWhole)
    std::size_t budget;
    FontLibrary fonts;
    TtfTextMeasure measure;
    TextureCache<PictureKey> pictures;       // exactly the shown size
    TextureCache<PictureKey> coverPictures;  // as rasterised, for stretched copies cut by a clip
    TextureCache<std::uint64_t> texts;       // by text id; one version kept per text
    PictureWorkshop workshop;
    bool planComplete = true;  // the last plan found every picture it needs
    std::int64_t frame = 0;
    std::uint64_t nextSerial = 1;
    std::uint64_t scene = 0;
    FramePlan shown;  // the frame the target holds
    bool shownValid = false;
    std::int64_t textsRendered = 0;
    std::set<std::pair<std::string, std::uint64_t>> reported;  // (kind, id)
};

}  // namespace qs

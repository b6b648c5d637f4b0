#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <tuple>

#include <SDL.h>

#include "platform/sdl/font_library.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ttf_text_measure.h"
#include "runtime/draw_list.h"

namespace qs {

// Draws a DrawList through an SDL_Renderer, back to front. Pictures are
// rasterised once per shown pixel size and texts once per version, scale and box;
// a texture no frame used for `evictAfterFrames` painted frames is dropped.
class SdlPainter : public Painter {
public:
    static constexpr std::int64_t evictAfterFrames = 300;

    struct Statistics {
        std::int64_t picturesRasterised = 0;  // since construction
        std::int64_t textsRendered = 0;       // since construction
        std::size_t cachedPictures = 0;
        std::size_t cachedTexts = 0;
    };

    explicit SdlPainter(SDL_Renderer* renderer);  // the renderer must outlive the painter

    // Clears to the list's background and draws every command; presenting is
    // the caller's job.
    void paint(const DrawList& list) override;
    Statistics statistics() const;
    // Measures texts as this painter lays them out; valid while it lives.
    const TextMeasure& textMeasure() const { return measure; }

private:
    using PictureKey = std::tuple<std::uint64_t, int, int>;  // image id, pixel w, pixel h

    void draw(const DrawCommand& command);
    void drawImage(const DrawCommand& command);
    void drawText(const DrawCommand& command);
    CachedTexture* pictureFor(const VectorImage& image, int width, int height);
    CachedTexture* textFor(const DrawCommand& command, const PixelBox& box);
    CachedTexture makeTexture(SDL_Surface* surface);
    bool setClip(const DrawCommand& command, const SDL_Rect* box);
    void blit(const CachedTexture& entry, const SDL_Rect& target, double alpha);
    void reportOnce(std::uint64_t id, const char* what, const std::string& name);

    SDL_Renderer* renderer;
    FontLibrary fonts;
    TtfTextMeasure measure;
    TextureCache<PictureKey> pictures;
    TextureCache<std::uint64_t> texts;  // by text id; one version kept per text
    std::int64_t frame = 0;
    std::int64_t picturesRasterised = 0;
    std::int64_t textsRendered = 0;
    std::set<std::pair<std::string, std::uint64_t>> reported;  // (kind, id)
};

}  // namespace qs

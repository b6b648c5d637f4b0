#include "slots/engine/page/art/symbol_clip_art.h"

#include "art/art_parts.h"
#include "runtime/stage.h"
#include "slots/engine/page/reel_geometry.h"

#include <cmath>
#include <map>
#include <numbers>

namespace qs {

namespace {

constexpr double symbolSize = reelGeometry.slotWidth;
constexpr int animationFrames = 31;  // frame 1 at rest, then one 30-frame pulse from "f1"

Color withAlpha(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// The glow and the frame are the same on every symbol: one picture each, so
// the renderer rasterises them once per size for all twenty reel clips.
VectorImagePtr sharedGlow(Color colour) {
    static std::map<std::uint32_t, VectorImagePtr> glows;
    const std::uint32_t key = (colour.r << 16) | (colour.g << 8) | colour.b;
    VectorImagePtr& image = glows[key];
    if (!image) {
        Shape glow;
        glow.circle(50, 50, 50, Fill::radial({{0, withAlpha(colour, 230)},
                                              {0.55, withAlpha(colour, 110)},
                                              {1, withAlpha(colour, 0)}}));
        image = glow.image();
    }
    return image;
}

VectorImagePtr sharedBorder() {
    static const VectorImagePtr image = [] {
        Shape border;
        border.rect(0, 0, 100, 100, Fill::none());
        border.roundRect(2, 2, 96, 96, 12, Fill::none(), {rgb(0xf3cd5c), 3.5});
        border.roundRect(5, 5, 90, 90, 10, Fill::none(), {withAlpha(rgb(0xfff4c2), 150), 1.2});
        return border.image();
    }();
    return image;
}

}  // namespace

// One symbol's picture with its win animation: a glow that breathes behind
// it, a gold frame round the cell and a gentle pulse of the picture itself.
std::shared_ptr<MovieClip> makeSymbolPicture(const AssetCatalogue& catalogue, const SlotArtLook& look,
                                             const std::string& image) {
    auto clip = makeClip("symbol_mc", animationFrames);
    auto glow = std::make_shared<Picture>(sharedGlow(look.glowColour));
    auto border = std::make_shared<Picture>(sharedBorder());
    auto picture = makePicture(catalogue, image, 0, 0, symbolSize, symbolSize);
    for (const DisplayObjectPtr& part : std::initializer_list<DisplayObjectPtr>{glow, picture, border}) {
        part->mouseEnabled = false;
        clip->addChild(part);
    }
    clip->addLabel("f1", 2);
    // With reduced motion the win stands lit, without the pulse.
    clip->addFrameAnimator([glow, border, picture, raw = clip.get()](int frame) {
        const bool animating = frame > 1;
        const bool still = isMotionReduced(*raw);
        glow->visible = animating;
        border->visible = animating;
        const double phase = animating ? (frame - 2) * 2 * std::numbers::pi / (animationFrames - 1) : 0;
        const double wave = still ? 1 : (1 - std::cos(phase)) / 2;  // 0 at rest, 1 at the peak
        glow->alpha = 0.35 + 0.65 * wave;
        scaleAbout(*glow, 0.85 + 0.25 * wave, 50, 50, symbolSize, symbolSize);
        scaleAbout(*picture, still ? 1 : 1 + 0.1 * wave, 50, 50, symbolSize, symbolSize);
        border->alpha = 0.6 + 0.4 * wave;
    });
    // The pulse repeats until the next spin puts the symbol back to rest.
    clip->addFrameScript(animationFrames, [raw = clip.get()] { raw->gotoAndPlay("f1"); });
    return clip;
}

std::shared_ptr<MovieClip> makeSymbolClip(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    const int symbols = look.tables->symbolCount;
    auto clip = makeClip("", symbols);
    clip->mouseEnabled = false;
    for (int symbol = 0; symbol < symbols; ++symbol) {
        const std::string image = look.imageFolder + "/symbol_" + std::to_string(symbol);
        clip->addTimelineChild(makeSymbolPicture(catalogue, look, image), symbol + 1, symbol + 1);
    }
    return clip;
}

}  // namespace qs

/*
 * Builds the reel symbols' animated pictures: an outer clip with one frame per symbol, each frame
 * holding an inner clip whose timeline runs through a plain look, a looping win, a dimmed look, a
 * looping mark and a looping spread. The outer frame picks the symbol, the labels "f1" to "f4"
 * pick the look. A frame animator works out alpha and scale from the frame number and the
 * reduced-motion setting, and frame scripts jump back to keep the loops going. Glow, ray and
 * cartouche images are cached and shared between the clips.
 */
#include "art/art_parts.h"
#include "runtime/stage.h"
#include "slots/games/tombaleth/art/tombaleth_art_parts.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace qs {

namespace {

constexpr double size = 100;
constexpr int loopFrames = 30;  // one second at the artwork's 30 frames per second

// The picture clip's timeline.
constexpr int winFirst = 2;                          // "f1"
constexpr int winLast = winFirst + loopFrames - 1;   // 31
constexpr int dimFrame = winLast + 1;                // "f2", 32
constexpr int markedFirst = dimFrame + 1;            // "f3", 33
constexpr int markedLast = markedFirst + loopFrames - 1;
// The marked loop ends on 33 + 30 - 1 = 62, so the spread runs from 63 to 92, which is also the
// length of the whole clip.
constexpr int spreadFirst = markedLast + 1;          // "f4"
constexpr int spreadLast = spreadFirst + loopFrames - 1;

Color faded(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// 0 at the start of a loop, 1 halfway, 0 again at its end.
double wave(int frame, int first) {
    // Halfway is 15 frames in: frame 17 of the win gives 1. The last frame, 29 steps in, gives
    // about 0.01, so the jump back to 0 doesn't show.
    return (1 - std::cos((frame - first) * 2 * std::numbers::pi / loopFrames)) / 2;
}

// The glows, frames and rays are the same on every symbol: one picture each,
// so the renderer rasterises them once per size for all twenty reel clips.
// Each spans the whole 100 x 100 cell, so it scales like the symbol.
VectorImagePtr cellImage(const std::function<void(Shape&)>& draw) {
    Shape shape;
    // Unfilled, so it draws nothing, but it holds the shape's bounds to the full cell when the
    // drawing is smaller, as the cartouche's is.
    shape.rect(0, 0, size, size, Fill::none());
    draw(shape);
    return shape.image();
}

VectorImagePtr sharedGlow(Color colour) {
    static std::map<std::uint32_t, VectorImagePtr> glows;
    // The key leaves out alpha, which costs the glow nothing, as it sets its own. A new key yields
    // a null image, which is drawn once below and kept.
    VectorImagePtr& image = glows[(colour.r << 16) | (colour.g << 8) | colour.b];
    if (!image) {
        image = cellImage([colour](Shape& glow) {
            glow.circle(50, 50, 50, Fill::radial({{0, faded(colour, 220)}, {0.6, faded(colour, 90)},
                                                  {1, faded(colour, 0)}}));
        });
    }
    return image;
}

// A cartouche outline round the cell: the tomb's own frame for a win.
VectorImagePtr sharedCartouche(Color colour) {
    static std::map<std::uint32_t, VectorImagePtr> frames;
    VectorImagePtr& image = frames[(colour.r << 16) | (colour.g << 8) | colour.b];
    if (!image) {
        image = cellImage([colour](Shape& frame) {
            frame.roundRect(3, 3, 94, 94, 30, Fill::none(), {colour, 3.5});
            frame.roundRect(7, 7, 86, 86, 26, Fill::none(), {faded(rgb(0xfff1c4), 140), 1.2});
        });
    }
    return image;
}

// Two rays of light crossing behind a spread symbol.
VectorImagePtr sharedRays() {
    static const VectorImagePtr image = cellImage([](Shape& rays) {
        const auto light = [](double angle) {
            return Fill::linear({{0, faded(rgb(0xfff3b0), 0)}, {0.5, faded(rgb(0xfff3b0), 160)},
                                 {1, faded(rgb(0xfff3b0), 0)}},
                                angle);
        };
        // Each ray narrows from 8 units to 4 along its length, and its light is clear at both
        // ends, so it has no hard edge at the cell's border.
        rays.polygon({{46, 0}, {54, 0}, {52, 100}, {48, 100}}, light(90));
        rays.polygon({{0, 46}, {100, 48}, {100, 52}, {0, 54}}, light(0));
    });
    return image;
}

// Only the image is shared: each call makes a new Picture, so one clip can scale or fade its glow
// without touching another's.
std::shared_ptr<Picture> makeShared(VectorImagePtr image) {
    return std::make_shared<Picture>(std::move(image), size, size);
}

// Both first and last are included: the dimmed picture passes 32 twice and stands on that frame
// alone.
void addStill(MovieClip& clip, const DisplayObjectPtr& part, int first, int last) {
    part->mouseEnabled = false;
    clip.addTimelineChild(part, first, last);
}

std::shared_ptr<MovieClip> makeSymbolPicture(const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol) {
    auto clip = makeClip("symbol_mc", spreadLast);
    const std::string stem = look.imageFolder + "/symbol_" + std::to_string(symbol);
    auto winGlow = makeShared(sharedGlow(look.glowColour));
    auto spreadGlow = makeShared(sharedGlow(rgb(0xffd75a)));
    auto rays = makeShared(sharedRays());
    auto plain = makePicture(catalogue, stem, 0, 0, size, size);
    auto marked = makePicture(catalogue, stem + "_marked", 0, 0, size, size);
    auto cartouche = makeShared(sharedCartouche(tombGold));
    auto spreadCartouche = makeShared(sharedCartouche(rgb(0xfff1a8)));
    addStill(*clip, winGlow, winFirst, winLast);
    addStill(*clip, plain, 1, winLast);
    addStill(*clip, cartouche, winFirst, winLast);
    addStill(*clip, makePicture(catalogue, stem + "_dim", 0, 0, size, size), dimFrame, dimFrame);
    // Starts one frame after the mark, so a clip stopped on "f3" shows the marked picture without
    // a glow.
    addStill(*clip, spreadGlow, markedFirst + 1, spreadLast);
    addStill(*clip, rays, spreadFirst, spreadLast);
    addStill(*clip, marked, markedFirst, spreadLast);
    addStill(*clip, spreadCartouche, spreadFirst, spreadLast);
    clip->addLabel("f1", winFirst);
    clip->addLabel("f2", dimFrame);
    clip->addLabel("f3", markedFirst);
    clip->addLabel("f4", spreadFirst);
    // With reduced motion a win and a mark stand lit, without their pulse.
    clip->addFrameAnimator([=, raw = clip.get()](int frame) {
        const bool still = isMotionReduced(*raw);
        if (frame >= winFirst && frame <= winLast) {
            const double w = still ? 1 : wave(frame, winFirst);
            winGlow->alpha = 0.3 + 0.7 * w;
            scaleAbout(*winGlow, 0.85 + 0.25 * w, 50, 50, size, size);
            scaleAbout(*plain, still ? 1 : 1 + 0.08 * w, 50, 50, size, size);
            cartouche->alpha = 0.55 + 0.45 * w;
        } else {
            // Frame 1 and the win use the same plain picture, so leaving the win in mid-pulse, at
            // up to 1.08, must set it back to full size.
            scaleAbout(*plain, 1, 50, 50, size, size);
        }
        const bool spreading = frame >= spreadFirst;
        const int first = spreading ? spreadFirst : markedFirst;
        // At the marked peak, frame 48, w is 1: the glow has alpha 0.7 and the symbol scale 1.03.
        // At the spread's, frame 78, they are 1 and 1.07.
        const double w = frame < markedFirst ? 0 : still ? 1 : wave(frame, first);
        spreadGlow->alpha = spreading ? 0.5 + 0.5 * w : 0.25 + 0.45 * w;
        scaleAbout(*spreadGlow, spreading ? 0.95 + 0.2 * w : 0.8 + 0.15 * w, 50, 50, size, size);
        scaleAbout(*marked, 1 + (spreading ? 0.07 : 0.03) * w, 50, 50, size, size);
        rays->alpha = 0.35 + 0.5 * w;
        scaleAbout(*rays, 0.9 + 0.3 * w, 50, 50, size, size);
        spreadCartouche->alpha = 0.6 + 0.4 * w;
    });
    // Each animation repeats until the next spin puts the symbol back in place.
    clip->addFrameScript(winLast, [raw = clip.get()] { raw->gotoAndPlay("f1"); });
    // The raw pointer keeps the clip from owning itself through its own script. The dimmed frame
    // has no such jump, so playing on from "f2" would run into this loop.
    clip->addFrameScript(markedLast, [raw = clip.get()] { raw->gotoAndPlay("f3"); });
    clip->addFrameScript(spreadLast, [raw = clip.get()] { raw->gotoAndPlay("f4"); });
    return clip;
}

}  // namespace

// Symbol n stands on frame n + 1. look.tables must be set, and the catalogue is asked for a plain,
// a "_marked" and a "_dim" image of each symbol.
std::shared_ptr<MovieClip> makeTombalethSymbolClip(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    const int symbols = look.tables->symbolCount;
    auto clip = makeClip("", symbols);
    clip->mouseEnabled = false;
    for (int symbol = 0; symbol < symbols; ++symbol) {
        clip->addTimelineChild(makeSymbolPicture(catalogue, look, symbol), symbol + 1, symbol + 1);
    }
    return clip;
}

}  // namespace qs

#include "art/art_parts.h"
#include "runtime/stage.h"
#include "slots/games/tombaleth/art/tombaleth_art_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qs {

namespace {

// The reel window of the shared page (page units) and the bars round it.
constexpr double windowX = 122;
constexpr double windowY = 110;
constexpr double windowWidth = 556;
constexpr double windowHeight = 300;
constexpr double bar = 26;
constexpr double reelPitch = 114;  // reel width and gap
constexpr double separatorWidth = 16;

// A part's timeline: base look on frame 1, the change from "f1", the free look at rest.
constexpr int changeFirst = 2;
constexpr int changeLast = 151;  // five seconds: the tomb wakes slowly while the books glow
constexpr int flareFrames = 20;  // top_mc's "f0" and "f2", each ending on the free look

Color withAlpha(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// Sandstone carved with a row of glyph notches: the tomb as the player finds it.
std::shared_ptr<Shape> sandstone(double width, double height, bool across) {
    auto shape = std::make_shared<Shape>();
    shape->roundRect(0, 0, width, height, 4,
                     Fill::linear({{0, rgb(0xe2c489)}, {0.45, rgb(0xc19a5b)}, {1, rgb(0x7d5a2c)}}, across ? 90 : 0),
                     {rgb(0x4b3214), 1.5});
    const double length = across ? width : height;
    const double depth = across ? height : width;
    for (double at = 14; at + 8 < length; at += 26) {
        const double notch = depth * 0.34;
        if (across) {
            shape->rect(at, (depth - notch) / 2, 8, notch, Fill::solid(withAlpha(rgb(0x5d4019), 150)));
        } else {
            shape->rect((depth - notch) / 2, at, notch, 8, Fill::solid(withAlpha(rgb(0x5d4019), 150)));
        }
    }
    return shape;
}

// Lapis inlaid with gold rims and glowing turquoise glyphs: the tomb awake.
std::shared_ptr<Shape> awakened(double width, double height, bool across) {
    auto shape = std::make_shared<Shape>();
    shape->roundRect(0, 0, width, height, 4,
                     Fill::linear({{0, rgb(0x2c47b8)}, {0.5, tombLapis}, {1, rgb(0x0b1440)}}, across ? 90 : 0),
                     {tombGold, 2.5});
    const double length = across ? width : height;
    const double depth = across ? height : width;
    for (double at = 10; at + 12 < length; at += 26) {
        const double mid = depth / 2;
        const double c = at + 6;
        const Fill glyph = Fill::radial({{0, rgb(0xd8fff8)}, {0.5, tombTurquoise}, {1, withAlpha(tombTurquoise, 40)}});
        if (across) {
            shape->polygon({{c, mid - depth * 0.28}, {c + 5, mid}, {c, mid + depth * 0.28}, {c - 5, mid}}, glyph);
        } else {
            shape->polygon({{mid - depth * 0.28, c}, {mid, c + 5}, {mid + depth * 0.28, c}, {mid, c - 5}}, glyph);
        }
    }
    return shape;
}

// The winged sun over the middle of the top bar, in the free-games look.
std::shared_ptr<Shape> wingedSun(double centerX) {
    auto sun = std::make_shared<Shape>();
    const Fill gold = Fill::linear({{0, rgb(0xfff0a0)}, {0.5, tombGold}, {1, rgb(0x9c6b12)}});
    for (const double side : {-1.0, 1.0}) {
        sun->polygon({{centerX + side * 14, 6}, {centerX + side * 78, 2}, {centerX + side * 96, 9},
                      {centerX + side * 66, 14}, {centerX + side * 84, 18}, {centerX + side * 50, 21},
                      {centerX + side * 14, 20}},
                     gold, {rgb(0x5a3a06), 1});
    }
    sun->circle(centerX, 13, 13, Fill::radial({{0, rgb(0xfff7d0)}, {0.5, rgb(0xffb347)}, {1, rgb(0xc0501a)}}),
                {rgb(0x5a3a06), 1.5});
    return sun;
}

std::shared_ptr<Shape> flareGlow(double width, double height) {
    auto glow = std::make_shared<Shape>();
    glow->ellipse(width / 2, height / 2, width / 2, height * 1.6,
                  Fill::radial({{0, withAlpha(rgb(0xfff4c0), 230)}, {0.4, withAlpha(rgb(0xffd36a), 120)},
                                {1, withAlpha(rgb(0xffb040), 0)}}));
    glow->mouseEnabled = false;
    return glow;
}

double changed(int frame) {
    return std::clamp(double(frame - 1) / (changeLast - 1), 0.0, 1.0);
}

// One bar: both looks stacked, the free one fading in over the change.
std::shared_ptr<MovieClip> makeBar(const std::string& name, double x, double y, double width, double height,
                                   bool across, int frames) {
    auto part = makeClip(name, frames, x, y);
    part->mouseEnabled = false;
    auto base = sandstone(width, height, across);
    auto free = awakened(width, height, across);
    part->addChild(base);
    part->addChild(free);
    part->addLabel("f1", changeFirst);
    part->stopAt(changeLast);
    part->addFrameAnimator([base, free](int frame) {
        free->alpha = changed(frame);
        free->visible = frame > 1;
        base->visible = frame <= changeLast;
    });
    return part;
}

// The top bar also flares when the book opens ("f0") and when the symbol is chosen ("f2").
std::shared_ptr<MovieClip> makeTopBar(double x, double y, double width, double height) {
    constexpr int f0 = changeLast + 1;
    constexpr int f2 = f0 + flareFrames;
    constexpr int last = f2 + flareFrames - 1;
    auto part = makeBar("top_mc", x, y, width, height, true, last);
    auto sun = wingedSun(width / 2);
    sun->x = 0;
    sun->y = -6;
    auto glow = flareGlow(width, height);
    part->addChild(sun);
    part->addChild(glow);
    part->addLabel("f0", f0);
    part->addLabel("f2", f2);
    part->stopAt(f2 - 1);
    part->stopAt(last);
    part->addFrameAnimator([sun, glow](int frame) {
        sun->visible = frame > 1;
        sun->alpha = changed(frame);
        // With reduced motion the bar changes without its flare.
        const int flare = frame >= f0 ? (frame - f0) % flareFrames : -1;
        glow->visible = flare >= 0 && flare < flareFrames - 1 && !isMotionReduced(*glow);
        glow->alpha = flare >= 0 ? std::sin(std::numbers::pi * flare / (flareFrames - 1)) : 0;
    });
    return part;
}

// A separator between two reels: a slim pillar, changed at once.
std::shared_ptr<MovieClip> makeSeparator(int index) {
    const double x = windowX + reelPitch * index + 100 - 1;
    auto part = makeClip("sep" + std::to_string(index) + "_mc", 2, x, windowY);
    part->mouseEnabled = false;
    auto base = sandstone(separatorWidth, windowHeight, false);
    auto free = awakened(separatorWidth, windowHeight, false);
    part->addChild(base);
    part->addChild(free);
    part->addLabel("f1", 2);
    part->addFrameAnimator([base, free](int frame) {
        base->visible = frame == 1;
        free->visible = frame == 2;
    });
    return part;
}

}  // namespace

std::shared_ptr<MovieClip> makeTombalethFrame() {
    auto frame = makeClip("background_mc", 1);
    frame->mouseEnabled = false;
    const double left = windowX - bar;
    const double top = windowY - bar;
    const double outerWidth = windowWidth + 2 * bar;
    for (int index = 0; index < 4; ++index) {
        frame->addChild(makeSeparator(index));
    }
    frame->addChild(makeBar("left_mc", left, windowY, bar, windowHeight, false, changeLast));
    frame->addChild(makeBar("right_mc", windowX + windowWidth, windowY, bar, windowHeight, false, changeLast));
    frame->addChild(makeBar("bottom_mc", left, windowY + windowHeight, outerWidth, bar, true, changeLast));
    frame->addChild(makeTopBar(left, top, outerWidth, bar));
    return frame;
}

}  // namespace qs

/*
 * Builds the animated symbol pictures: a chest that glows or opens, a ship that turns into an
 * island, a shark that lunges, and a strip clip holding one picture per symbol. The three animated
 * ones share one pattern: their parts are made once, a frame animator sets visibility, scale and
 * glow from the frame number, and frame scripts or a stop at the end keep one phase from running
 * into the next. Labels do not match frame numbers: "f1" is frame 2 for the chest and the shark
 * but frame 33 for the ship.
 */
#include "slots/games/pirrano/art/pirrano_symbol_art.h"

#include "art/art_parts.h"
#include "runtime/stage.h"
#include "slots/engine/page/art/symbol_clip_art.h"
#include "slots/engine/page/reel_geometry.h"
#include "slots/games/pirrano/math/pirrano_math.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace qs {

namespace {

constexpr double cell = reelGeometry.slotWidth;

// Chest timeline.
constexpr int chestLoopEnd = 25;
constexpr int chestOpenFirst = 26;
constexpr int chestLidFrame = 34;
constexpr int chestFrames = 50;

// Ship and island timeline.
constexpr int islandGlowFirst = 3;
constexpr int islandGlowLast = 32;
constexpr int shipLeavingFirst = 33;
constexpr int shipFrames = 122;
constexpr int boatInWaterFrame = shipFrames - 2;

// Shark timeline.
constexpr int sharkFrames = 41;

Color withAlpha(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// Rises from 0 at phase 0 to 1 at half a turn and falls back to 0 at a full turn, so a loop over
// full turns has no jump.
double wave(double phase) { return (1 - std::cos(phase)) / 2; }

// Glows, frames and plates are alike on every reel clip: one picture each,
// rasterised once per size.
VectorImagePtr sharedImage(const std::string& key, const std::function<void(Shape&)>& draw) {
    static std::map<std::string, VectorImagePtr> images;
    // The lookup adds an empty entry for a new key, and the reference fills it. For a known key
    // draw is not called, so a key must stand for one drawing only; the images stay until the
    // program ends.
    VectorImagePtr& image = images[key];
    if (!image) {
        Shape shape;
        draw(shape);
        image = shape.image();
    }
    return image;
}

std::shared_ptr<Picture> makeGlow(Color colour) {
    const std::string key = "glow" + std::to_string((colour.r << 16) | (colour.g << 8) | colour.b);
    auto glow = std::make_shared<Picture>(sharedImage(key, [colour](Shape& shape) {
        shape.circle(50, 50, 50, Fill::radial({{0, withAlpha(colour, 235)},
                                               {0.55, withAlpha(colour, 120)},
                                               {1, withAlpha(colour, 0)}}));
    }));
    glow->mouseEnabled = false;
    return glow;
}

std::shared_ptr<Picture> makeBorder() {
    auto border = std::make_shared<Picture>(sharedImage("border", [](Shape& shape) {
        shape.rect(0, 0, 100, 100, Fill::none());
        shape.roundRect(2, 2, 96, 96, 12, Fill::none(), {rgb(0xf3cd5c), 3.5});
        shape.roundRect(5, 5, 90, 90, 10, Fill::none(), {withAlpha(rgb(0xfff4c2), 150), 1.2});
    }));
    border->mouseEnabled = false;
    return border;
}

std::shared_ptr<Picture> cellPicture(const AssetCatalogue& catalogue, const std::string& image) {
    auto picture = makePicture(catalogue, "pirrano/" + image, 0, 0, cell, cell);
    picture->mouseEnabled = false;
    return picture;
}

// The dark gold-rimmed plate under the chest's win amount, over its lower front.
std::shared_ptr<Picture> makeChestWinPlate() {
    auto plate = std::make_shared<Picture>(sharedImage("plate", [](Shape& shape) {
        shape.rect(0, 0, 86, 28, Fill::none());
        shape.roundRect(1, 1, 84, 26, 9, Fill::linear({{0, rgb(0x3a1a05)}, {1, rgb(0x1c0b02)}}),
                        {rgb(0xf3cd5c), 2});
    }));
    plate->x = 7;
    plate->y = 59;
    plate->mouseEnabled = false;
    return plate;
}

// Frame 1 is still, 2 to 25 pulse, 26 to 33 rattle the closed lid, and 34 to 50 show the open
// chest settling.
void animateChest(int frame, Picture& glow, Picture& closed, Picture& open, Picture& plate, TextField& amount) {
    const bool looping = frame >= 2 && frame <= chestLoopEnd;
    const bool opening = frame >= chestOpenFirst;
    const bool lidOpen = frame >= chestLidFrame;
    closed.visible = !lidOpen;
    open.visible = lidOpen;
    // The win amount waits for the last frame, where the clip stops, so it is not seen during the
    // opening.
    plate.visible = frame == chestFrames;
    amount.visible = plate.visible;
    glow.visible = looping || lidOpen;
    // With reduced motion the chest glows without its pulse and its lid does not rattle.
    const bool still = isMotionReduced(glow);
    double scale = 1;
    double shake = 0;
    if (looping) {
        // 24 frames make one turn: the pulse is 0 at frame 2, 1 at frame 14, and one step short of
        // 0 at frame 25, so the jump back to frame 2 joins smoothly.
        const double w = still ? 1 : wave((frame - 2) * 2 * std::numbers::pi / (chestLoopEnd - 1));
        glow.alpha = 0.3 + 0.6 * w;
        scale = still ? 1 : 1 + 0.07 * w;
    } else if (opening && !lidOpen && !still) {
        shake = (frame % 2 == 0 ? 3.0 : -3.0);  // the lid rattles before it flies open
    } else if (lidOpen) {
        const double t = static_cast<double>(frame - chestLidFrame) / (chestFrames - chestLidFrame);
        glow.alpha = std::min(1.0, 0.4 + t);
        scale = 1.18 - 0.18 * t;
        scaleAbout(glow, 0.9 + 0.35 * t, 50, 50, cell, cell);
    }
    for (Picture* picture : {&closed, &open}) {
        scaleAbout(*picture, scale, 50 + shake, 50, cell, cell);
    }
}

std::shared_ptr<MovieClip> makeShipAndIsland(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto clip = makeClip("symbol_mc", shipFrames);
    auto glow = makeGlow(look.glowColour);
    auto ship = cellPicture(catalogue, "bonus_ship");
    auto island = cellPicture(catalogue, "bonus_island");
    auto boat = cellPicture(catalogue, "pirate_rest");
    auto border = makeBorder();
    for (const DisplayObjectPtr& part : std::initializer_list<DisplayObjectPtr>{glow, ship, island, boat, border}) {
        clip->addChild(part);
    }
    clip->addLabel("f2", 2);
    clip->addLabel("f3", islandGlowFirst);
    clip->addLabel("f1", shipLeavingFirst);
    clip->addFrameAnimator([glow, ship, island, boat, border](int frame) {
        const bool isIsland = frame >= 2 && frame < shipLeavingFirst;
        const bool glowing = frame >= islandGlowFirst;
        ship->visible = !isIsland;
        island->visible = isIsland;
        glow->visible = glowing;
        border->visible = glowing;
        // With reduced motion the island glows without its pulse and the ship does not rock.
        const bool still = isMotionReduced(*glow);
        // One turn lasts the 30 glowing island frames. Frame 33 is exactly a full turn, and both
        // sines below are 0 there, so the ship starts rocking from its resting place.
        const double phase = (frame - islandGlowFirst) * 2 * std::numbers::pi / 30;
        const double pulse = still ? 1 : wave(phase);
        glow->alpha = glowing ? 0.35 + 0.6 * pulse : 0;
        scaleAbout(*island, frame >= islandGlowFirst && isIsland && !still ? 1 + 0.08 * pulse : 1, 50, 50, cell, cell);
        // The ship rocks while its pirate lowers his boat and rows clear.
        const bool leaving = frame >= shipLeavingFirst && !still;
        ship->x = leaving ? 2 * std::sin(phase * 1.5) : 0;
        ship->y = leaving ? 2.5 * std::sin(phase) : 0;
        // The boat is seen on frames 33 to 119 and is gone for the last three; with reduced motion
        // it is not shown at all.
        boat->visible = leaving && frame < boatInWaterFrame;
        if (boat->visible) {
            // Halfway, at frame 76, the boat is 59 wide at x 32, y 37, the sine adding its full 18
            // downwards. At frame 119 it is 88 wide at x 6, the size and left inset of the resting
            // boat in the pirate's own clip.
            const double t = static_cast<double>(frame - shipLeavingFirst) / (boatInWaterFrame - 1 - shipLeavingFirst);
            const double eased = t * t * (3 - 2 * t);
            const double scale = 0.3 + (0.88 - 0.3) * eased;
            boat->setSize(cell * scale, cell * scale);
            boat->x = 58 + (6 - 58) * eased;
            boat->y = 30 + (8 - 30) * eased + 18 * std::sin(eased * std::numbers::pi);
        }
    });
    // Without this jump the island's glow would run on into the ship's departure at frame 33.
    clip->addFrameScript(islandGlowLast, [raw = clip.get()] { raw->gotoAndPlay("f3"); });
    clip->stopAt(shipFrames);
    return clip;
}

std::shared_ptr<MovieClip> makeShark(const AssetCatalogue& catalogue) {
    auto clip = makeClip("symbol_mc", sharkFrames);
    auto glow = makeGlow(rgb(0xff5a4a));
    auto shark = cellPicture(catalogue, "symbol_11");
    auto border = makeBorder();
    for (const DisplayObjectPtr& part : std::initializer_list<DisplayObjectPtr>{glow, shark, border}) {
        clip->addChild(part);
    }
    clip->addLabel("f1", 2);
    clip->addFrameAnimator([glow, shark, border](int frame) {
        const bool attacking = frame > 1;
        glow->visible = attacking;
        border->visible = attacking;
        // Gives 0 at frame 2 and 1 at frame 41, and the sine below is 0 at both, so the loop
        // closes without a jump. Frame 1 also gets 0, which puts the shark back to its plain size.
        const double t = attacking ? static_cast<double>(frame - 2) / (sharkFrames - 2) : 0;
        // It lunges up, snaps its jaws and sinks back.
        const double lunge = std::sin(t * std::numbers::pi);
        // On frames 9 to 29 the shark is shifted 3 to the side for two frames in every four.
        const bool jaws = frame > 8 && frame < 30 && frame % 4 < 2 && !isMotionReduced(*shark);
        const double snap = jaws ? 3 : 0;
        scaleAbout(*shark, 1 + 0.18 * lunge, 50 + snap, 50 - 10 * lunge, cell, cell);
        glow->alpha = 0.3 + 0.6 * lunge;
    });
    clip->addFrameScript(sharkFrames, [raw = clip.get()] { raw->gotoAndPlay("f1"); });
    return clip;
}

}  // namespace

std::shared_ptr<MovieClip> makePirranoChest(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto clip = makeClip("chest_mc", chestFrames);
    auto glow = makeGlow(look.glowColour);
    auto closed = cellPicture(catalogue, "symbol_6");
    auto open = cellPicture(catalogue, "chest_open");
    auto plate = makeChestWinPlate();
    auto amount = makeText("chest_win_txt", "", textStyle(18, goldText), 8, 62, 84, 22);
    for (const DisplayObjectPtr& part : std::initializer_list<DisplayObjectPtr>{glow, closed, open, plate, amount}) {
        clip->addChild(part);
    }
    clip->mouseEnabled = false;
    clip->addLabel("f1", 2);
    clip->addLabel("f2", chestOpenFirst);
    clip->addFrameAnimator(
        [glow, closed, open, plate, amount](int frame) { animateChest(frame, *glow, *closed, *open, *plate, *amount); });
    // Keeps the glow loop from running on into the opening at frame 26.
    clip->addFrameScript(chestLoopEnd, [raw = clip.get()] { raw->gotoAndPlay("f1"); });
    clip->stopAt(chestFrames);
    return clip;
}

std::shared_ptr<MovieClip> makePirranoSlot(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    const int symbols = look.tables->symbolCount;
    auto clip = makeClip("", symbols);
    clip->mouseEnabled = false;
    for (int symbol = 0; symbol < symbols; ++symbol) {
        MovieClipPtr picture;
        // These three have timelines of their own; the other symbols take the shared win animation
        // and need a picture named after their number, such as pirrano/symbol_3.
        if (symbol == PirranoMath::chest) {
            picture = makePirranoChest(catalogue, look);
        } else if (symbol == PirranoMath::bonus) {
            picture = makeShipAndIsland(catalogue, look);
        } else if (symbol == PirranoMath::shark) {
            picture = makeShark(catalogue);
        } else {
            picture = makeSymbolPicture(catalogue, look, "pirrano/symbol_" + std::to_string(symbol));
        }
        // First and last frame are the same, so each symbol is present on one frame only: the
        // chest, 6, on frame 7.
        clip->addTimelineChild(picture, symbol + 1, symbol + 1);
    }
    return clip;
}

}  // namespace qs

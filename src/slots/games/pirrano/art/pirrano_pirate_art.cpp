/*
 * Builds a pirate in his boat as a clip whose look is computed from the current frame number. A
 * frame animator shows the chest on frame 2 and passes the frame on to one pose function: resting
 * or cheering, standing by a chest, rowing one reel on, or swimming. The poses share one
 * FigureParts, whose target carries the end of the last swim into frame 2, so the swim out has to
 * play before the chest frame if the pirate is to wait beside a neighbouring chest.
 */
#include "slots/games/pirrano/art/pirrano_pirate_art.h"

#include "art/art_parts.h"
#include "slots/engine/page/reel_geometry.h"
#include "slots/games/pirrano/art/pirrano_symbol_art.h"
#include "slots/games/pirrano/math/pirrano_math.h"
#include "slots/games/pirrano/page/pirrano_figure_timings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qs {

namespace {

constexpr double cell = reelGeometry.slotWidth;
constexpr int totalFrames = 673;
constexpr int moveFirst = 3;
constexpr int swimFirst = 66;
constexpr int swimFramesPerDirection = 76;  // 38 out, 38 back
constexpr int swimOutFrames = 38;
constexpr double reelStep = reelGeometry.reelStep();
constexpr double rowStep = reelGeometry.slotHeight;
constexpr double boatSize = 88;  // the boat drawn inside its cell
constexpr double boatInset = (cell - boatSize) / 2;

struct Offset {
    double x = 0;
    double y = 0;
};

// Where the swimmer ends beside a chest: at its left, below the chest's
// picture, so the chest and its amount stay in front.
constexpr Offset besideChest{-52, 10};

// The eight swimming directions in timeline order (the pirate's own cell is none).
Offset directionOffset(int block) {
    // The eight blocks index a 3 x 3 grid read row by row; from block 4 on, one is added to skip
    // the centre. Block 4 becomes 5, which gives column 1 and row 0, one reel to the right.
    const int direction = block < 4 ? block : block + 1;
    return {(direction % 3 - 1) * reelStep, (direction / 3 - 1) * rowStep};
}

struct FigureParts {
    std::shared_ptr<Shape> water;  // the sea round his boat, over the symbol he stands on
    std::shared_ptr<Shape> ripple;
    std::shared_ptr<Picture> emptyBoat;
    std::shared_ptr<Picture> rest;
    std::shared_ptr<Picture> cheer;
    std::shared_ptr<Picture> swim;
    // A plain pointer, as the figure's animator holds these parts and an owning pointer back would
    // keep both alive for good.
    MovieClip* figure = nullptr;
    Offset target;   // where the last swim out ended, relative to the boat
    int cheerTick = 0;
};

// Centres the square picture in the cell shifted by x and y, so a change of size keeps its middle:
// size 62 at x 0 starts at 19.
void place(Picture& picture, double x, double y, double size) {
    picture.setSize(size, size);
    picture.x = x + (cell - size) / 2;
    picture.y = y + (cell - size) / 2;
}

// Hides the boat and pirate pictures that are not listed. Water, ripple and chest are left alone,
// so the sea stays in view in every pose.
void showOnly(FigureParts& parts, std::initializer_list<DisplayObject*> shown) {
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{parts.emptyBoat.get(), parts.rest.get(),
                                                                     parts.cheer.get(), parts.swim.get()}) {
        part->visible = std::find(shown.begin(), shown.end(), part) != shown.end();
    }
}

void moveBoat(FigureParts& parts, double x) {
    parts.water->x = x;
    parts.ripple->x = x;
}

void animateRest(FigureParts& parts, bool cheering) {
    // Resting forgets the last swim, so a chest opened next without a swim is taken to lie in his
    // own cell.
    parts.target = {};
    moveBoat(parts, 0);
    if (!cheering) {
        showOnly(parts, {parts.rest.get()});
        place(*parts.rest, 0, 0, boatSize);
        return;
    }
    // Played from "f1": the timeline stays on frame 1, this tick drives the cheer.
    const double bob = std::sin(++parts.cheerTick * 2 * std::numbers::pi / 20);
    showOnly(parts, {parts.cheer.get()});
    place(*parts.cheer, 0, -3 * std::abs(bob), boatSize * (1 + 0.05 * std::abs(bob)));
}

void animateWithChest(FigureParts& parts) {
    const Offset& target = parts.target;
    if (target.x == 0 && target.y == 0) {
        showOnly(parts, {parts.cheer.get()});
        place(*parts.cheer, besideChest.x, besideChest.y, 62);
        return;
    }
    showOnly(parts, {parts.emptyBoat.get(), parts.swim.get()});
    place(*parts.emptyBoat, 0, 0, boatSize);
    place(*parts.swim, target.x + besideChest.x, target.y + besideChest.y, 66);
}

void animateMove(FigureParts& parts, int frame) {
    // Runs from 0 at frame 3 to 1 at the last moving frame, so the boat ends exactly one reel step
    // to the right; the cast keeps the division from truncating to 0.
    const double t = static_cast<double>(frame - moveFirst) / (pirranoFigureTimings.boatMovingLastFrame - moveFirst);
    const double x = reelStep * t;
    const double bob = 2 * std::sin(t * 6 * std::numbers::pi);
    showOnly(parts, {parts.rest.get()});
    place(*parts.rest, x, bob, boatSize);
    moveBoat(parts, x);
}

void animateSwim(FigureParts& parts, int frame) {
    const int block = (frame - swimFirst) / swimFramesPerDirection;
    const int within = (frame - swimFirst) % swimFramesPerDirection;
    const Offset chest = directionOffset(block);
    const Offset end{chest.x + besideChest.x, chest.y + besideChest.y};
    const bool out = within < swimOutFrames;
    // Steps 0 to 37 run t from 0 to 1 and steps 38 to 75 back from 1 to 0, so he is at the chest
    // for two frames running. The easing below keeps both ends fixed and slows him near them.
    const double t = out ? within / double(swimOutFrames - 1) : 1 - (within - swimOutFrames) / double(swimOutFrames - 1);
    const double eased = t * t * (3 - 2 * t);
    const double stroke = 3 * std::sin(within * 2 * std::numbers::pi / 12);
    showOnly(parts, {parts.emptyBoat.get(), parts.swim.get()});
    place(*parts.emptyBoat, 0, 0, boatSize);
    place(*parts.swim, end.x * eased, end.y * eased + stroke, 66);
    moveBoat(parts, 0);
    // Stored as the cell offset without the besideChest shift, which animateWithChest adds itself;
    // storing end would shift him twice.
    if (within == swimOutFrames - 1) {
        parts.target = chest;
    }
}

void animateFigure(FigureParts& parts, int frame) {
    if (frame == 1) {
        animateRest(parts, parts.figure->isPlaying());
    } else if (frame == 2) {
        animateWithChest(parts);
    } else if (frame <= pirranoFigureTimings.boatMovingLastFrame) {
        animateMove(parts, frame);
    } else {
        animateSwim(parts, frame);
    }
}

}  // namespace

std::shared_ptr<MovieClip> makePirranoPirate(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto figure = makeClip("", totalFrames);
    figure->mouseEnabled = false;
    auto parts = std::make_shared<FigureParts>();
    parts->figure = figure.get();
    parts->water = std::make_shared<Shape>();
    Color deep = rgb(0x0b3a5c);
    deep.a = 235;
    Color shallow = rgb(0x1f86b0);
    shallow.a = 235;
    parts->water->roundRect(3, 3, 94, 94, 14, Fill::linear({{0, shallow}, {1, deep}}), {rgb(0x7fe3ff), 1.5});
    parts->ripple = std::make_shared<Shape>();
    Color foam = rgb(0xbff4ff);
    foam.a = 150;
    Color clear = rgb(0x7fe3ff);
    clear.a = 0;
    parts->ripple->ellipse(50, 88, 46, 9, Fill::radial({{0, foam}, {1, clear}}));
    parts->emptyBoat = makePicture(catalogue, "pirrano/boat_empty", boatInset, boatInset, boatSize, boatSize);
    parts->rest = makePicture(catalogue, "pirrano/pirate_rest", boatInset, boatInset, boatSize, boatSize);
    parts->cheer = makePicture(catalogue, "pirrano/pirate_cheer", boatInset, boatInset, boatSize, boatSize);
    parts->swim = makePicture(catalogue, "pirrano/pirate_swim", boatInset, boatInset, boatSize, boatSize);
    auto chest = makePirranoChest(catalogue, look);
    chest->visible = false;
    // Later children are drawn in front: the sea lies under the boat, and the chest covers the
    // swimmer beside it.
    for (const DisplayObjectPtr& part : std::initializer_list<DisplayObjectPtr>{
             parts->water, parts->ripple, parts->emptyBoat, parts->rest, parts->cheer, parts->swim, chest}) {
        part->mouseEnabled = false;
        figure->addChild(part);
    }
    figure->addLabel("f1", 1);
    figure->addLabel("f2", 2);
    figure->addLabel("f3", moveFirst);
    MovieClip* chestClip = chest.get();
    figure->addFrameAnimator([parts, chestClip](int frame) {
        chestClip->visible = frame == 2;
        animateFigure(*parts, frame);
    });
    // The cheer plays on frame 1: a played frame 2 returns there at once.
    figure->addFrameScript(2, [raw = figure.get()] {
        if (raw->isPlaying()) {
            raw->gotoAndPlay(1);
        }
    });
    // Keeps a finished boat move from running on into the swimming frames right after it.
    figure->stopAt(pirranoFigureTimings.boatMovingLastFrame);
    return figure;
}

}  // namespace qs

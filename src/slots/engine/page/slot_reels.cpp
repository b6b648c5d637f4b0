/*
 * Scrolls the symbol clips of the reels and brings them to rest on a screen decided beforehand.
 * initSlots builds the clips and has to come first, since the tick methods index them unchecked.
 * runScrolling lets random fillers in at the top. prepareStop then loads the decided screen and a
 * counter per reel, and endScrolling lowers a reel's counter at its wraps, lets the decided rows
 * in and bounces the reel after landing. Both phases share slots, which tells a new filler which
 * symbols it must differ from.
 */
#include "slots/engine/page/slot_reels.h"

#include "slots/engine/page/reel_geometry.h"

#include <cmath>

namespace qs {

// The landed counter together with a finished bounce means a reel at rest, the state until
// prepareStop arms a stop. The arguments are kept as references and must outlive this object.
SlotReels::SlotReels(const SlotMath& gameMath, const SlotPresentation& look, const AssetCatalogue& assets,
                     Container& reelLayer, RandomSource& randomSource)
    : math(gameMath), presentation(look), catalogue(assets), layer(reelLayer), random(randomSource) {
    currentStopScrollingArray.fill(landedCounter);
    currentScrollingReverseArray.fill(static_cast<int>(presentation.scrollingReverseArray.size()));
}

void SlotReels::placePlainSymbol(MovieClip& clip, int symbol, int) {
    // Frames count from 1, so symbol 0 shows frame 1 and symbol 8 frame 9.
    clip.gotoAndStop(symbol + 1);
    // The frame's picture may still stand in the middle of an earlier win animation.
    if (clip.numChildren() > 0) {
        if (auto* picture = dynamic_cast<MovieClip*>(clip.childAt(0))) {
            picture->gotoAndStop(1);
        }
    }
}

void SlotReels::initSlots(const Screen& screen, const SpinContext& filler) {
    // The old clips leave the layer while the vector still holds them, as removeChild is given a
    // plain pointer.
    for (const MovieClipPtr& clip : clips) {
        layer.removeChild(clip.get());
    }
    clips.clear();
    slots = screen;
    for (int reel = 0; reel < reelCount; ++reel) {
        const double x = reelGeometry.reelStep() * reel;
        for (int k = 0; k < clipsPerReel; ++k) {
            MovieClipPtr clip = catalogue.createAs<MovieClip>(presentation.slotClass);
            // k = 0 is the clip one slot above the window; k = 1 to 3 show rows 0 to 2, so k = 2
            // stands at y = slotHeight with row 1.
            const int symbol = k == 0 ? fillerSymbol(reel,
                                                     symbolBit(screen[cellOf(reel, 0)]) |
                                                         symbolBit(screen[cellOf(reel, 1)]),
                                                     filler)
                                      : screen[cellOf(reel, k - 1)];
            place(*clip, symbol, reel);
            clip->x = x;
            clip->y = reelGeometry.slotHeight * (k - 1);
            layer.addChild(clip);
            clips.push_back(std::move(clip));
        }
    }
}

// With the default stop table reel 0 starts at 1 and lands after 6 wraps (0, -1, -2, -3, -4, -5),
// while reel 4 starts at 13 and lands after 18.
void SlotReels::prepareStop(const Screen& screen, const std::array<int, reelCount>& triggerStops) {
    decided = screen;
    currentStopScrollingArray = presentation.stopScrollingArray;
    currentScrollingReverseArray.fill(0);
    stopScrollingSounds = presentation.stopSounds(triggerStops);
}

int SlotReels::fillerSymbol(int reel, SymbolMask exclusion, const SpinContext& filler) {
    return math.getRandomSlot(exclusion, reel, filler, random, true);
}

// Works from the bottom up so that no symbol is overwritten before it has moved on: A, B, C with
// newest X becomes X, A, B.
void SlotReels::shiftTracked(int reel, int newest) {
    slots[cellOf(reel, 2)] = slots[cellOf(reel, 1)];
    slots[cellOf(reel, 1)] = slots[cellOf(reel, 0)];
    slots[cellOf(reel, 0)] = newest;
}

void SlotReels::runScrolling(const SpinContext& filler) {
    const double bottom = reelGeometry.windowHeight();
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int k = 0; k < clipsPerReel; ++k) {
            MovieClip& clip = *clips[reel * clipsPerReel + k];
            // A clip wraps only on the bottom edge, to the nearest pixel, so scrollStepY has to
            // bring it there; a clip that jumped over the edge would never come back.
            if (std::lround(clip.y) == std::lround(bottom)) {
                const int symbol = fillerSymbol(
                    reel, symbolBit(slots[cellOf(reel, 0)]) | symbolBit(slots[cellOf(reel, 1)]), filler);
                shiftTracked(reel, symbol);
                place(clip, symbol, reel);
                clip.y = -reelGeometry.slotHeight;
            }
        }
        // Moving after the wrap gives the wrapped clip the same step as the others, which keeps
        // their spacing.
        moveReel(reel, presentation.scrollStepY);
    }
}

// The new top symbol of a wrap while stopping: the decided rows enter in the
// order F2, F1, F0; the fillers around them never repeat a neighbour.
int SlotReels::stopSymbol(int reel, int counter, const SpinContext& filler) {
    const int f0 = decided[cellOf(reel, 0)];
    const int f1 = decided[cellOf(reel, 1)];
    const int f2 = decided[cellOf(reel, 2)];
    // wrapForStop has already shifted, so positions 1 and 2 are the two symbols directly below the
    // new one.
    const SymbolMask below = symbolBit(slots[cellOf(reel, 1)]) | symbolBit(slots[cellOf(reel, 2)]);
    switch (counter) {
        // F2 is barred from two wraps before it enters, and F1 likewise, so no filler matches a
        // decided symbol within two places above it.
        case 0: return fillerSymbol(reel, below | symbolBit(f2), filler);
        case -1: return fillerSymbol(reel, below | symbolBit(f2) | symbolBit(f1), filler);
        case -2: return f2;
        case -3: return f1;
        case -4: return f0;
        // Serves the counters still above 0 and the landing wrap at -5, whose filler rests above
        // the window over F0 and F1.
        default: return fillerSymbol(reel, below, filler);
    }
}

void SlotReels::wrapForStop(int reel, MovieClip& clip, const SpinContext& filler) {
    // Shifting in a copy of the top symbol frees position 0 for the result: A, B, C becomes A, A,
    // B and then X, A, B.
    shiftTracked(reel, slots[cellOf(reel, 0)]);
    const int counter = --currentStopScrollingArray[reel];
    const int symbol = stopSymbol(reel, counter, filler);
    slots[cellOf(reel, 0)] = symbol;
    // The ordinary stop sound starts as F0 enters, one wrap before landing; a reel with a scatter
    // sound leaves it to settleReel.
    if (counter == -4 && stopScrollingSounds[reel].empty() && playSound) {
        playSound("SoundStopSpin", reel);
    }
    place(clip, symbol, reel);
    clip.y = -reelGeometry.slotHeight;
}

void SlotReels::moveReel(int reel, double dy) {
    for (int k = 0; k < clipsPerReel; ++k) {
        clips[reel * clipsPerReel + k]->y += dy;
    }
}

// Plays the reel's scatter sound at its landing and steps the bounce; true
// when the bounce is over.
bool SlotReels::settleReel(int reel) {
    if (!stopScrollingSounds[reel].empty()) {
        if (playSound) {
            playSound("Sound" + stopScrollingSounds[reel], reel);
        }
        // This method runs on every tick after landing, so clearing the name keeps the sound from
        // repeating.
        stopScrollingSounds[reel].clear();
    }
    int& step = currentScrollingReverseArray[reel];
    if (step < static_cast<int>(presentation.scrollingReverseArray.size())) {
        ++step;
        return false;
    }
    return true;
}

bool SlotReels::endScrolling(const SpinContext& filler) {
    const double bottom = reelGeometry.windowHeight();
    const int bounceSteps = static_cast<int>(presentation.scrollingReverseArray.size());
    bool settled = false;
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int k = 0; k < clipsPerReel; ++k) {
            MovieClip& clip = *clips[reel * clipsPerReel + k];
            if (clip.y == bottom) {
                wrapForStop(reel, clip, filler);
            }
        }
        // Read after the wraps and before settleReel advances the step: on the landing tick the
        // reel stops scrolling and takes bounce step 0, by default 20 pixels down.
        const int counter = currentStopScrollingArray[reel];
        const int step = currentScrollingReverseArray[reel];
        if (counter > landedCounter) {
            moveReel(reel, presentation.scrollStepY);
        } else if (step < bounceSteps) {
            moveReel(reel, presentation.scrollingReverseArray[step]);
        }
        // With six bounce steps settleReel first returns true on the seventh tick, the landing
        // tick included. Only the last reel is asked, so the stop table must let it land last.
        if (counter == landedCounter && settleReel(reel) && reel == reelCount - 1) {
            settled = true;
        }
    }
    return settled;
}

// Compares exactly, so it finds a clip only while the reel is aligned. The default bounce adds up
// to 0 (20 + 12 + 4 - 4 - 12 - 20), which brings the clips back onto their rows.
MovieClip* SlotReels::getSlotMc(int reel, int row) const {
    for (int k = 0; k < clipsPerReel; ++k) {
        MovieClip* clip = clips.at(reel * clipsPerReel + k).get();
        if (clip->y == static_cast<double>(reelGeometry.slotHeight * row)) {
            return clip;
        }
    }
    return nullptr;
}

}  // namespace qs

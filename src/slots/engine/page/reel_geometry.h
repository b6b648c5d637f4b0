#pragma once

#include "slots/engine/math/slot_tables.h"

namespace qs {

// Where the reels stand on every slot page, in the page's design units: the
// size of a symbol's cell, the gap between reels, and the window that shows
// the three rows of the five reels. The artwork, the reels and the figures a
// game moves over them all read it from here.
struct ReelGeometry {
    int slotWidth = 100;
    int slotHeight = 100;
    int slotDeltaX = 14;  // the gap between two reels
    int windowX = 122;    // the reel window's top left corner on the page
    int windowY = 110;

    constexpr int reelStep() const { return slotWidth + slotDeltaX; }
    constexpr int windowWidth() const { return reelCount * slotWidth + (reelCount - 1) * slotDeltaX; }
    constexpr int windowHeight() const { return rowCount * slotHeight; }
};
inline constexpr ReelGeometry reelGeometry{};

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_presentation.h"

namespace qs {

// The sound of a shown win: the combination sound for its symbol and count,
// after a ring for wins of 100, 1000 or 10000 credits and more.
struct WinSound {
    int combination = -1;  // index into combsSounds
    int ring = -1;         // index into combsSounds, or -1 for none
    int duration = 0;      // ms the win stays shown: both sounds' lengths
};
WinSound winSound(const SlotPresentation& presentation, int row, int count, int win);

}  // namespace qs

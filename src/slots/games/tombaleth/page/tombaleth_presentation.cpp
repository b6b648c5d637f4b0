/*
 * Gives the engine the sounds, timings and artwork class names for presenting game 18. The TBL
 * sound names leave out the prefix Sound: TBLBonusBackground here is the recipe
 * SoundTBLBonusBackground.
 */
#include "slots/games/tombaleth/tombaleth.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Tombaleth::presentation() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. ringIndexes are the positions of Ring0 to Ring2 in combsSounds.
    static const SlotPresentation presentation{
        .stopSoundStem = "TBLBonusSlot",
        .combsSounds = {"Win0", "Win1", "Win2", "Win3", "Ring0", "Ring1", "Ring2"},
        .combsTimeouts = {579, 743, 1718, 4330, 1136, 2591, 3569},
        .combsTimeoutIndexes = {{
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, -1, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, 0, 1, 2, 3},
            {-1, -1, 1, 2, 3},
        }},
        .ringIndexes = {4, 5, 6},
        .waitHideBonusTimeout = 6400,
        .slotClass = "TombalethSlot",
        .gambleClass = "TombalethGamble",
        .infoPagesClass = {"TombalethPayTable", "TombalethInfo"},
        .bonusStartSound = "TBLBonusStart",
        .bonusEndSound = "TBLBonusEnd",
        .bonusMusicSound = "TBLBonusBackground",
    };
    return presentation;
}

}  // namespace qs

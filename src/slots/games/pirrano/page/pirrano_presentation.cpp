/*
 * Describes Pirrano to the slot page engine as one constant table of sounds, durations and artwork
 * class names, built at the first call and shared by reference afterwards.
 */
#include "slots/games/pirrano/pirrano.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Pirrano::presentation() {
    // combsTimeouts runs parallel to combsSounds, and the index rows and ringIndexes hold
    // positions in both, so an insertion shifts later indexes. Row {-1, -1, 1, 5, 5} ends on entry
    // 5: PRSlot6, 3300 ms.
    static const SlotPresentation presentation{
        .stopSoundStem = "PRBonusSlot",
        .combsSounds = {"Win0", "Win1", "Win2", "Win3", "PRSlot5_7", "PRSlot6", "PRSlot9", "Ring0", "Ring1",
                        "Ring2", "PRPirateLeavesShip", "PRShark"},
        .combsTimeouts = {579, 743, 1718, 4330, 4400, 3300, 3700, 1136, 2591, 3569, 6600, 6900},
        .combsTimeoutIndexes = {soundsFromTwo, soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree,
                                WinSoundRow{-1, -1, 1, 4, 4}, WinSoundRow{-1, -1, 1, 5, 5},
                                WinSoundRow{-1, -1, 1, 4, 4}, WinSoundRow{0, 0, 1, 2, 3},
                                WinSoundRow{-1, -1, 6, 6, 6}, neverSounds, neverSounds},
        .ringIndexes = {7, 8, 9},
        .waitHideBonusTimeout = 9300,
        .slotClass = "PirranoSlot",
        .gambleClass = "PirranoGamble",
        .infoPagesClass = {"PirranoPayTable", "PirranoInfo"},
        .bonusEndSound = "PRBonusEnd",
        .bonusMusicSound = "PRBonus",
    };
    return presentation;
}

}  // namespace qs

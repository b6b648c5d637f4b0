/*
 * Gives the engine's page this game's sounds, waits and artwork names, in one record built on
 * first use.
 */
#include "slots/games/ondavira/ondavira.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Ondavira::presentation() {
    // combsSounds and combsTimeouts run in parallel, and the index rows point into both: row 10
    // holds 4 from its third entry on, which is OVSlot10 with 2478, the length of that recipe in
    // milliseconds. A sound whose length changes needs its timeout changed too. The ring indexes
    // 6, 7 and 8 point at Ring0 to Ring2.
    static const SlotPresentation presentation{
        .stopSoundStem = "OVBonusSlot",
        .combsSounds = {"Win0", "Win1", "Win2", "Win3", "OVSlot10", "OVSlot11", "Ring0", "Ring1", "Ring2"},
        .combsTimeouts = {579, 743, 1718, 4330, 2478, 2242, 1136, 2591, 3569},
        .combsTimeoutIndexes = {soundsFromTwo, soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree,
                                soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree, soundsFromTwo,
                                WinSoundRow{-1, 0, 4, 4, 4}, WinSoundRow{-1, 1, 5, 5, 5}, soundsFromTwo},
        .ringIndexes = {6, 7, 8},
        .waitShowBonusTimeout = 3100,
        .waitHideBonusTimeout = 5700,
        .slotClass = "OndaviraSlot",
        .gambleClass = "OndaviraGamble",
        .infoPagesClass = {"OndaviraPayTable", "OndaviraInfo"},
        .bonusStartSound = "OVBonusStart",
        .bonusEndSound = "OVBonusEnd",
    };
    return presentation;
}

}  // namespace qs

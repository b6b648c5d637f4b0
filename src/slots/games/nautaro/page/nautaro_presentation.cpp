/*
 * Holds the sounds, waiting times and artwork class names that the page's constructor hands to the
 * engine, built once on first use.
 */
#include "slots/games/nautaro/nautaro.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Nautaro::presentation() {
    // Each row of combsTimeoutIndexes is a symbol and each column a run length; the entry points
    // into combsSounds and combsTimeouts alike, so those two must keep the same order. Three of
    // symbol 5 give 1: "Win1", 743 ms. The -1 entries stand where the pay table pays nothing.
    static const SlotPresentation presentation{
        .stopSoundNames = {"NTBonusSlot", "NTBonusSlot", "NTBonusSlotLast"},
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
            {-1, -1, -1, -1, -1},
        }},
        .ringIndexes = {4, 5, 6},
        .waitShowBonusTimeout = 4700,
        .waitHideBonusTimeout = 9100,
        .slotClass = "NautaroSlot",
        .gambleClass = "NautaroGamble",
        .infoPagesClass = {"NautaroPayTable", "NautaroInfo"},
        .bonusStartSound = "NTBonusStart",
        .bonusEndSound = "NTBonusEnd",
    };
    return presentation;
}

}  // namespace qs

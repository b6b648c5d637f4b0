/*
 * Builds Regalune's presentation by copying Ondavira's and overwriting the sounds, timings and
 * class names that differ. It is made once, on the first call, and callers share that one constant
 * object by reference.
 */
#include "slots/games/regalune/regalune.h"

#include "slots/engine/page/slot_presentation.h"
#include "slots/games/ondavira/ondavira.h"

namespace qs {

namespace {

SlotPresentation buildRegalunePresentation() {
    SlotPresentation presentation = Ondavira::presentation();  // every value not named here is Ondavira's
    presentation.stopSoundStem = "RGBonusSlot";
    // Position ties the next lists together: entry i of combsTimeouts goes with entry i here, and
    // ringIndexes 4, 5 and 6 point at Ring0 to Ring2. Adding or moving a sound means adjusting the
    // timeouts and both index tables as well.
    presentation.combsSounds = {"Win0", "Win1", "Win2", "Win3", "Ring0", "Ring1", "Ring2"};
    presentation.combsTimeouts = {579, 743, 1718, 4330, 1136, 2591, 3569};
    presentation.combsTimeoutIndexes = {{
        {-1, 0, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, -1, 1, 2, 3},
        {-1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3},
    }};
    presentation.ringIndexes = {4, 5, 6};
    presentation.waitShowBonusTimeout = 5700;
    presentation.waitHideBonusTimeout = 3800;
    presentation.slotClass = "RegaluneSlot";
    presentation.gambleClass = "RegaluneGamble";
    presentation.infoPagesClass = {"RegalunePayTable", "RegaluneInfo"};
    presentation.bonusStartSound = "RGBonusStart";
    presentation.bonusEndSound = "RGBonusEnd";
    presentation.bonusMusicSound = "RGBonusGame";
    return presentation;
}

}  // namespace

const SlotPresentation& Regalune::presentation() {
    static const SlotPresentation presentation = buildRegalunePresentation();
    return presentation;
}

}  // namespace qs

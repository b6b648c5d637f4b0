/*
 * Names the sounds, timings and artwork classes that the slot page uses for this game, in one
 * table built on first use.
 */
#include "slots/games/silvandro/silvandro.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Silvandro::presentation() {
    static const SlotPresentation presentation{
        .stopSoundStem = "SVBonusSlot",
        .combsSounds = standardCombsSounds,
        .combsTimeouts = standardCombsTimeouts,
        .combsTimeoutIndexes = reelScatterWinSounds,
        .ringIndexes = standardRingIndexes,
        .waitShowBonusTimeout = 5000,
        .waitHideBonusTimeout = 5000,
        .slotClass = "SilvandroSlot",
        .gambleClass = "SilvandroGamble",
        .infoPagesClass = {"SilvandroPayTable", "SilvandroInfo"},
        .bonusStartSound = "SVBonusStart",
        .bonusEndSound = "SVBonusEnd",
    };
    return presentation;
}

}  // namespace qs

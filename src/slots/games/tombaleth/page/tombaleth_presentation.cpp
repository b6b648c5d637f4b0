/*
 * Holds this game's page settings in one constant table: sound names, timings and artwork class
 * names. The sound names omit the "Sound" prefix, which the hooks add themselves, so
 * bonusMusicSound is looped as "SoundTBLBonusBackground".
 */
#include "slots/games/tombaleth/tombaleth.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Tombaleth::presentation() {
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const SlotPresentation presentation{
        .stopSoundStem = "TBLBonusSlot",
        .combsSounds = standardCombsSounds,
        .combsTimeouts = standardCombsTimeouts,
        .combsTimeoutIndexes = {soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree,
                                soundsFromThree, soundsFromTwo, soundsFromTwo, soundsFromTwo, soundsFromTwo,
                                soundsFromThree},
        .ringIndexes = standardRingIndexes,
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

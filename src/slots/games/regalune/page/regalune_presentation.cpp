/*
 * Supplies the fixed settings that Regalune hands to the engine's slot page: sound names, pauses
 * and the artwork classes to show.
 */
#include "slots/games/regalune/regalune.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Regalune::presentation() {
    // Built on the first call, then shared by reference. The sound names omit the "Sound" prefix
    // that the recipes carry: the hooks prepend it, so "RGBonusGame" plays the recipe
    // "SoundRGBonusGame".
    static const SlotPresentation presentation{
        .stopSoundStem = "RGBonusSlot",
        .combsSounds = standardCombsSounds,
        .combsTimeouts = standardCombsTimeouts,
        .combsTimeoutIndexes = {soundsFromTwo, soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree,
                                soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree, soundsFromTwo,
                                soundsFromTwo, soundsFromTwo, soundsFromTwo},
        .ringIndexes = standardRingIndexes,
        .waitShowBonusTimeout = 5700,
        .waitHideBonusTimeout = 3800,
        .slotClass = "RegaluneSlot",
        .gambleClass = "RegaluneGamble",
        .infoPagesClass = {"RegalunePayTable", "RegaluneInfo"},
        .bonusStartSound = "RGBonusStart",
        .bonusEndSound = "RGBonusEnd",
        .bonusMusicSound = "RGBonusGame",
    };
    return presentation;
}

}  // namespace qs

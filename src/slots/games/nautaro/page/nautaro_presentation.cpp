/*
 * Gives the engine's page this game's sounds, waits and artwork names, in one record built on
 * first use.
 */
#include "slots/games/nautaro/nautaro.h"

#include "slots/engine/page/slot_presentation.h"

namespace qs {

const SlotPresentation& Nautaro::presentation() {
    // Sound names here lack the prefix the recipes in sounds() carry: NTBonusStart is
    // SoundNTBonusStart there. Class names must equal those given to registerClip.
    static const SlotPresentation presentation{
        .stopSoundNames = {"NTBonusSlot", "NTBonusSlot", "NTBonusSlotLast"},
        .combsSounds = standardCombsSounds,
        .combsTimeouts = standardCombsTimeouts,
        .combsTimeoutIndexes = reelScatterWinSounds,
        .ringIndexes = standardRingIndexes,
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

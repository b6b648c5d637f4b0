/*
 * Makes Silvandro's presentation settings from a copy of Nautaro's, replacing the sounds, the
 * bonus waits and the artwork classes.
 */
#include "slots/games/silvandro/silvandro.h"

#include "slots/engine/page/slot_presentation.h"
#include "slots/games/nautaro/nautaro.h"

namespace qs {

namespace {

SlotPresentation buildSilvandroPresentation() {
    SlotPresentation presentation = Nautaro::presentation();  // every value not named here is Nautaro's
    presentation.stopSoundNames = {};
    // Sound names stand here without the "Sound" that begins their recipes' names, such as
    // "SoundSVBonusSlot1".
    presentation.stopSoundStem = "SVBonusSlot";
    presentation.waitShowBonusTimeout = 5000;
    presentation.waitHideBonusTimeout = 5000;
    presentation.slotClass = "SilvandroSlot";
    presentation.gambleClass = "SilvandroGamble";
    presentation.infoPagesClass = {"SilvandroPayTable", "SilvandroInfo"};
    presentation.bonusStartSound = "SVBonusStart";
    presentation.bonusEndSound = "SVBonusEnd";
    return presentation;
}

}  // namespace

const SlotPresentation& Silvandro::presentation() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static const SlotPresentation presentation = buildSilvandroPresentation();
    return presentation;
}

}  // namespace qs

/*
 * Fills the starting icons with plain draws from the caller's random source.
 */
#include "account/gamble_bonus_properties.h"

namespace qs {

GambleBonusProperties::GambleBonusProperties(RandomSource& random) {
    for (int& icon : gambleIcons) {
        icon = random.randRange(0, 3);
    }
}

}  // namespace qs

#include "account/gamble_bonus_properties.h"

#include "account/common.h"

namespace qs {

GambleBonusProperties::GambleBonusProperties() {
    for (int& icon : gambleIcons) {
        icon = Common::randRange(0, 3);
    }
}

}  // namespace qs

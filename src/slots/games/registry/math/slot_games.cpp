#include "slots/games/registry/math/slot_games.h"

#include "slots/games/nautaro/math/nautaro_math.h"
#include "slots/games/ondavira/math/ondavira_math.h"
#include "slots/games/pirrano/math/pirrano_math.h"
#include "slots/games/regalune/math/regalune_math.h"
#include "slots/games/silvandro/math/silvandro_math.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"

namespace qs {

const SlotMath* findSlotMath(int gameId) {
    switch (gameId) {
        case 1:
            return &ondaviraMath();
        case 13:
            return &nautaroMath();
        case 14:
            return &silvandroMath();
        case 17:
            return &pirranoMath();
        case 18:
            return &tombalethMath();
        case 69:
            return &regaluneMath();
        default:
            return nullptr;
    }
}

}  // namespace qs

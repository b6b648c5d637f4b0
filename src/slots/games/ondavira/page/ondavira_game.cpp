#include "slots/games/ondavira/page/ondavira_game.h"

#include "slots/games/ondavira/math/ondavira_math.h"

namespace qs {

OndaviraGame::OndaviraGame(GameClient& client) : SlotPage(client, ondaviraMath()) { open(); }

}  // namespace qs

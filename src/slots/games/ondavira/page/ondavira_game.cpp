/*
 * Creates the page and, in its constructor, gives the engine Ondavira's maths and presentation
 * before open() is called.
 */
#include "slots/games/ondavira/page/ondavira_game.h"

#include "slots/games/ondavira/math/ondavira_math.h"
#include "slots/games/ondavira/ondavira.h"

namespace qs {

std::shared_ptr<Page> Ondavira::makePage(GameClient& client) { return std::make_shared<OndaviraGame>(client); }

OndaviraGame::OndaviraGame(GameClient& client) : SlotPage(client, ondaviraMath(), Ondavira::presentation()) { open(); }

}  // namespace qs

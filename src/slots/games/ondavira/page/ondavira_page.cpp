#include "slots/engine/page/slot_page.h"
#include "slots/games/ondavira/ondavira.h"

namespace qs {

// The engine's page exactly: no hook of its own.
std::shared_ptr<Page> Ondavira::makePage(GameClient& client) {
    return std::make_shared<SlotPage>(client, ondaviraMath(), presentation(), std::make_unique<SlotGameHooks>());
}

}  // namespace qs

#pragma once

#include "slots/engine/page/slot_page.h"

namespace qs {

// Game id 1: the engine's page exactly, on Ondavira's tables and artwork.
// The client also opens it for any game id without a page of its own.
class OndaviraGame : public SlotPage {
public:
    explicit OndaviraGame(GameClient& client);
};

}  // namespace qs

#pragma once

#include <nlohmann/json.hpp>

#include "runtime/display_object.h"

namespace qs {

class QuillonSlotsAndroid;
class Stage;

// One display node with everything under it: name, class, frame, label
// (clips only, else null), visible, x, y, text and fits (text fields only:
// whether all of the text is drawn inside its box) and children.
nlohmann::json displayTreeJson(const DisplayObject& node);

// The whole game as a test or a tester sees it, under the keys stage,
// account, games (by game id), panel, sounds, message, timers, clock, page
// and forced (true once a screen was fixed by the script, bypassing the
// payout control).
nlohmann::json stateDump(QuillonSlotsAndroid& app, const Stage& stage, bool forced);

// The page on show and its state (Page::stateName): "splash" before the
// game has started, in the state "starting", or "failed" once it refused to.
struct ShownPage {
    std::string page;
    std::string state;
};
ShownPage shownPage(QuillonSlotsAndroid& app);

}  // namespace qs

#pragma once

#include <array>
#include <memory>

#include "runtime/movie_clip.h"

namespace qs {

class AssetCatalogue;

// Labels of the ten panel buttons, by button index (label frame index + 1).
inline constexpr std::array<const char*, 10> panelButtonLabels = {
    "LOBBY", "INFO", "1 LINE", "3 LINES", "5 LINES", "7 LINES", "9 LINES", "START", "BET", "MAX BET"};

// The panel button "MainCtrlBtn", 110x90 design units: a gold bezel, the
// light `status_mc` (frame 1 dark, 2 lit, 3 pressed), the label `text_mc`
// (frames 1..10) and under it the caption `hint_txt` (empty at first). Needs the pictures ui/button_base, ui/button_dark,
// ui/button_lit and ui/button_pressed in the catalogue when a button is made.
void registerPanelButton(AssetCatalogue& catalogue);

}  // namespace qs

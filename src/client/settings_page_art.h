#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

constexpr double volumeBarPitch = 15;   // design units from one volume bar to the next
constexpr double settingsRowStep = 58;  // design units between the rows as the art places them
constexpr double settingsRowHeight = 56;
constexpr double settingsRowsBottom = 500;  // the rows stay above the key hints
constexpr double settingsRowsBottomWithoutKeys = 562;  // where no key is hinted: down to the panel's foot
// Rows a thumb apart on a phone 390 pixels high (44 CSS pixels), where they fit.
constexpr double settingsThumbRowStep = 68;
// The top of row 1..8 when rows are rowStep apart.
double settingsRowTop(int row, double rowStep);

// Registers "SettingsPage", the settings page `settings_mc` that the client
// lays over its whole frame:
//
//   backdrop_mc        100x100, scaled over the whole frame: dims everything
//                      under it and takes every touch
//   panel_mc           800x600 design units, placed over the screen by the client:
//     close_btn        the cross at the top right
//     focus_mc         the keyboard's highlight, frame n on row n (1..8)
//     sound_btn, music_btn, fullscreen_btn, notifications_btn
//                      switches: frame 1 off, 2 on
//     volume_mc        frames 1..11 for 0..100 % in tens, with volume_down_btn,
//                      bars_btn (bar1_mc .. bar10_mc, volumeBarPitch apart
//                      from its left edge), volume_up_btn and volume_txt
//     language_mc      language_btn, its label_txt the language in itself
//     reset_btn        "START OVER"
//     quit_btn         "QUIT GAME"
//     storage_lbl_txt, storage_txt
//                      how the saved game is kept, where the platform says
//     keys_txt, keys2_txt
//                      the keys of the page
//     reset_confirm_mc the confirmation of a new game (hidden): lost_txt says
//                      what is lost; confirm_btn, cancel_btn and
//                      confirm_focus_mc (frame 1 on cancel, 2 on confirm)
//
// Rows 1 to 8, as the art places them (settingsRowStep apart): sound, music,
// volume, full screen, language, new game, notifications, quit; the saved game's row
// where quit is. The page places the rows a host offers (SettingsPage).
void registerSettingsPageArt(AssetCatalogue& catalogue);

}  // namespace qs

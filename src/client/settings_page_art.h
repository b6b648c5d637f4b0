#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

constexpr double settingsRowHeight = 56;
constexpr double settingsRowsTop = 108;     // design units: the top of a tab's first row
constexpr double settingsRowsBottom = 476;  // its rows end above its hint and the key hints
// Rows a thumb apart on a phone 390 pixels high (44 CSS pixels), where they fit.
constexpr double settingsThumbRowStep = 68;

// Registers "SettingsPage", the settings page `settings_mc` that the client
// lays over its whole frame:
//
//   backdrop_mc        100x100, scaled over the whole frame: dims everything
//                      under it and takes every touch
//   panel_mc           800x600 design units, placed over the screen by the client:
//     close_btn        the cross at the top right
//     tab_sound_btn, tab_play_btn, tab_autoplay_btn, tab_game_btn
//                      the tabs: frame 1 another tab on show, 2 this one
//     focus_mc         the keyboard's highlight, moved to the row it is on
//     the rows of settingsRows, each its label and its control, drawn for a
//                      row whose top is y = 0: the page moves them where they go
//     storage_lbl_txt, storage_txt
//                      how the saved game is kept, where the platform says
//     hint_txt         what the tab on show needs saying (the autoplay's)
//     keys_txt, keys2_txt
//                      the keys of the page
//     reset_confirm_mc the confirmation of a new game (hidden): lost_txt says
//                      what is lost; confirm_btn, cancel_btn and
//                      confirm_focus_mc (frame 1 on cancel, 2 on confirm)
void registerSettingsPageArt(AssetCatalogue& catalogue);

}  // namespace qs

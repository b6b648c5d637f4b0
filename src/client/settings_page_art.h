#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers "SettingsPage", the settings page `settings_mc` that the client
// lays over its whole frame:
//
//   backdrop_mc        100x100, scaled over the whole frame: dims everything
//                      under it and takes every touch
//   panel_mc           800x600 design units, placed over the screen by the client:
//     close_btn        the cross at the top right
//     focus_mc         the keyboard's highlight, frame n on row n (1..6)
//     sound_btn, music_btn, fullscreen_btn
//                      switches: frame 1 off, 2 on
//     volume_mc        frames 1..11 for 0..100 % in tens, with volume_down_btn,
//                      bar1_btn .. bar10_btn, volume_up_btn and volume_txt
//     reset_btn        "START OVER"
//     quit_btn         "QUIT GAME" (row 6, hidden where the game cannot quit)
//     keys_txt         the keys of the page
//     reset_confirm_mc the confirmation of a new game (hidden): lost_txt says
//                      what is lost; confirm_btn, cancel_btn and
//                      confirm_focus_mc (frame 1 on cancel, 2 on confirm)
//
// Rows 1 to 6: sound, music, volume, full screen, new game, quit.
void registerSettingsPageArt(AssetCatalogue& catalogue);

}  // namespace qs

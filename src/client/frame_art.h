#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// The splash's content box (design units), which start-up shows whole.
inline constexpr double splashContentWidth = 800;
inline constexpr double splashContentHeight = 600;

// Registers the client's own clips, built from the ui/ pictures (the
// catalogue must hold them, e.g. by loadImages of the assets folder):
//
//   "GameClientFrame"  the frame: bgleft_mc, bgright_mc, bgcenter_mc (behind
//                      the screen, clipped by the client to its width),
//                      buttons_left_mc and
//                      buttons_right_mc (each with buttons_frame_mc), and
//                      screen_mc (800x600, clipped) holding page_frame_mc and
//                      message_box_mc with message_txt, and the settings
//                      button settings_btn (placed by the client). Height 600 units.
//   "SettingsPage"     the settings page (settings_page_art.h).
//   "ClientPreloader"  the splash: background_mc (1200x600, to cover the
//                      display) and content_mc (800x600, to be shown whole)
//                      with the logo, progress_mc.fill_mc (its scaleX is the
//                      progress, 0..1) and a hidden message_txt for a
//                      start-up failure.
void registerFrameArt(AssetCatalogue& catalogue);

}  // namespace qs

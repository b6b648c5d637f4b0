#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers Silvandro's artwork classes: "SilvandroPage" (the page, with the
// two-part background background_mc.top_mc and bottom_mc, frame 1 the base
// game and frame 2 the free games; the multiplier badge bonus_multi_mc; the
// multiplication animation bonus_multi_animation_mc; the award message's
// multi_txt and the end message's free_games_txt), "SilvandroSlot" (the
// scatter's picture has the labels f0..f3: base game and free games, each a
// still and a win animation), "SilvandroGamble", "SilvandroPayTable" and
// "SilvandroInfo", and the artwork every slot page shares. The catalogue
// must already hold the pictures of assets/ (silvandro/, ui/, cards/,
// gamble/) and outlive every clip it makes.
void registerSilvandroArt(AssetCatalogue& catalogue);

}  // namespace qs

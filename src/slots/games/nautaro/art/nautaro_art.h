#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers Nautaro's artwork classes: "NautaroPage" (the page, with its
// background_mc: frame 1 the base game, frame 2 the free games),
// "NautaroSlot" (the symbols; the scatter's picture has the labels f1..f12,
// a still and a win animation per scatter reel and mode), "NautaroGamble",
// "NautaroPayTable" and "NautaroInfo", and the artwork every slot page
// shares. The catalogue must already hold the pictures of assets/ (nautaro/,
// ui/, cards/, gamble/) and outlive every clip it makes.
void registerNautaroArt(AssetCatalogue& catalogue);

}  // namespace qs

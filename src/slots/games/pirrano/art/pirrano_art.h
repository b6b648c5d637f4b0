#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers Pirrano's artwork classes: "PirranoPage" (the page, with the
// figures' layer pirates_mc.pirates_layer over the reels), "PirranoSlot"
// (the symbols), "PirranoPirate" (a pirate in his boat), "PirranoGamble"
// (the double-up panel), "PirranoPayTable" and "PirranoInfo" (the info
// pages), and the artwork every slot page shares. The catalogue must already
// hold the pictures of assets/ (pirrano/, ui/, cards/) and outlive every clip it makes.
void registerPirranoArt(AssetCatalogue& catalogue);

}  // namespace qs

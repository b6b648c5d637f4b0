#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers Tombaleth's artwork classes: "TombalethPage" (the page with the
// book and the frame round the reels), "TombalethSlot" (the symbols),
// "TombalethGamble", "TombalethPayTable" and "TombalethInfo", and the artwork
// every slot page shares. The catalogue must already hold the pictures of
// assets/ (tombaleth/, ui/, cards/, gamble/) and outlive every clip it makes.
void registerTombalethArt(AssetCatalogue& catalogue);

}  // namespace qs

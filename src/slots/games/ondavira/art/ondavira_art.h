#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers Ondavira's artwork classes: "OndaviraPage" (the page),
// "OndaviraSlot" (the symbols), "OndaviraGamble" (the double-up panel),
// "OndaviraPayTable" and "OndaviraInfo" (the info pages), and the artwork
// every slot page shares. The catalogue must already hold the pictures of
// assets/ (ondavira/, ui/, cards/, gamble/) and outlive every clip it makes.
void registerOndaviraArt(AssetCatalogue& catalogue);

}  // namespace qs

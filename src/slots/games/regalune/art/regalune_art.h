#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers Regalune's artwork classes: "RegalunePage" (the page, with its
// running free-games win win_bonus_message_mc), "RegaluneSlot",
// "RegaluneGamble", "RegalunePayTable" and "RegaluneInfo", and the artwork
// every slot page shares. The catalogue must already hold the pictures of
// assets/ (regalune/, ui/, cards/, gamble/) and outlive every clip it makes.
void registerRegaluneArt(AssetCatalogue& catalogue);

}  // namespace qs

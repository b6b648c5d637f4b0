#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// The chest (symbol 6, also a figure's chest_mc): frame 1 still; from "f1"
// its win animation, whose frame 25 jumps back to "f1"; from "f2" the
// opening, whose last frame shows chest_win_txt and stops.
std::shared_ptr<MovieClip> makePirranoChest(const AssetCatalogue& catalogue, const SlotArtLook& look);

// "PirranoSlot": frame s + 1 shows symbol s, its first child the picture.
// The bonus symbol's picture is the ship at frame 1 and plays from "f1" its
// pirate leaving (the boat is in the water from its third-to-last frame on);
// it is the island at "f2", glowing from "f3". The shark attacks from "f1";
// the others play their win animation from "f1".
std::shared_ptr<MovieClip> makePirranoSlot(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs

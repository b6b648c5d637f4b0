#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// The artwork of a slot page (800 x 600) with every element the page finds
// by name: the reels (slots_mc.slots_layer), the line layers, the message
// area with its eight frames, the texts and plaques, the autoplay marker,
// the free-games banner and message, and the gamble and info-page layers.
std::shared_ptr<MovieClip> makeSlotPageArt(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs

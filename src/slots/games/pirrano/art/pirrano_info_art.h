#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// "PirranoPayTable" (800 x 600): each symbol's pays with a field
// "slot_S_N_txt" per paying count N; the ship and island and the scatter
// show multiples of the total bet, the others of the bet per line.
std::shared_ptr<MovieClip> makePirranoPayTable(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs

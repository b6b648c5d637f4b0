#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// The pay table page (800 x 600): each symbol's picture with a field
// "slot_S_N_txt" per paying count N and, in games where a wild doubles the
// pay, "slot_S_N_double_txt"; the page fills them with the present bet.
std::shared_ptr<MovieClip> makePayTablePageArt(const AssetCatalogue& catalogue, const SlotArtLook& look);

// The rules page: the look's headings and paragraphs.
std::shared_ptr<MovieClip> makeRulesPageArt(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs

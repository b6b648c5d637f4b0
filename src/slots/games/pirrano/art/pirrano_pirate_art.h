#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// "PirranoPirate", the pirate in his boat (a cell of 100 x 100 at its
// origin), 673 frames: frame 1 at rest; from "f1" (frame 1 played) he
// cheers until stopped; at "f2" he stands with his open chest (chest_mc,
// placed by the page); from "f3" to frame 65 the boat moves 114 right;
// frames 66..673 he swims to a chest and back, 76 frames per direction in
// the order up-left, up, up-right, left, right, down-left, down, down-right.
std::shared_ptr<MovieClip> makePirranoPirate(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs

#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>
#include <string>

namespace qs {

// A game's reel symbol clip: frame s + 1 shows symbol s, its picture an inner
// clip at rest on frame 1 whose label "f1" starts the win animation. Makes
// every symbol's frame at once (the reels build 20 clips per page).
std::shared_ptr<MovieClip> makeSymbolClip(const AssetCatalogue& catalogue, const SlotArtLook& look);

// One symbol's picture clip of that kind ("symbol_mc", 100 x 100) from a
// catalogue picture: at rest on frame 1, its win animation from "f1".
std::shared_ptr<MovieClip> makeSymbolPicture(const AssetCatalogue& catalogue, const SlotArtLook& look,
                                             const std::string& image);

}  // namespace qs

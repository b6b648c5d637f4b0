#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>
#include <string>
#include <vector>

namespace qs {

// A scatter picture clip with a pair of labelled states per picture, for
// games whose scatter looks different by reel or by mode: picture i stands
// still at label "f" + (firstLabel + 2i) and plays its win animation from
// "f" + (firstLabel + 2i + 1). The page stops it at a still label when the
// scatter is placed and plays a win label when it wins.
std::shared_ptr<MovieClip> makeScatterStates(const AssetCatalogue& catalogue, const SlotArtLook& look,
                                             const std::vector<std::string>& images, int firstLabel);

// A game's symbol clip (frame s + 1 shows symbol s) whose scatter frame
// holds the given scatter clip and whose other frames hold imageFolder/symbol_s.
std::shared_ptr<MovieClip> makeSymbolClipWithScatter(const AssetCatalogue& catalogue, const SlotArtLook& look,
                                                     std::shared_ptr<MovieClip> scatter);

}  // namespace qs

#pragma once

#include <memory>

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"

namespace qs {

// The big-win celebration (800 x 600), "big_win_mc": a dimmed page under a
// burst of light, a plaque whose `title_mc` shows BIG WIN, MEGA WIN or EPIC
// WIN at frames 1 to 3 and whose `win_txt` counts the win up, and a shower
// of coins in `coins_mc` (one picture each, coin0_mc ...). Hidden until shown.
std::shared_ptr<MovieClip> makeBigWinArt(const AssetCatalogue& catalogue);

inline constexpr int bigWinCoins = 18;

}  // namespace qs

#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"

#include <memory>

namespace qs {

// The double-up panel over the reel frame: card_mc (frame 1 the back, whose
// inner clip animates; frames 2..5 the cards 0..3), select_red_mc and
// select_black_mc, red_btn and black_btn, gamble_amount_txt, gamble_win_txt
// and the six history icons card_icon_0..5 (frame card + 1).
std::shared_ptr<MovieClip> makeGamblePanelArt(const AssetCatalogue& catalogue);

}  // namespace qs

#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// Where an info page's content goes (800 x 600 page units): inside the body
// frame, clear of its corner ornaments; the header holds the title and the
// footer below the body the prompt.
struct InfoPageArea {
    static constexpr double left = 58;
    static constexpr double top = 112;
    static constexpr double right = 742;
    static constexpr double bottom = 526;
    static constexpr double width = right - left;
    static constexpr double height = bottom - top;
};

// An info page's frame: the background, which covers the game beneath, the
// body's corner ornaments, the title and the prompt `next_txt` in the footer,
// which the page fills for its place in the series.
std::shared_ptr<MovieClip> makeInfoPageFrame(const AssetCatalogue& catalogue, const std::string& title,
                                             Color titleColour);

// The pay table page: each symbol's picture with a field "slot_S_N_txt" per
// paying count N and, in games where a wild doubles the pay,
// "slot_S_N_double_txt"; the page fills them with the present bet.
std::shared_ptr<MovieClip> makePayTablePageArt(const AssetCatalogue& catalogue, const SlotArtLook& look);

// The rules page: the look's headings and paragraphs.
std::shared_ptr<MovieClip> makeRulesPageArt(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs

#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers the artwork every slot page shares: "CommonGameLines" (frame n
// is pay line n; its inner line_mc shows the plain line at frame 1 and the
// line with its first k symbols marked at frame k + 1) and
// "CommonGameLinesBet" (frame n: line n's bet markers with left_txt and
// right_txt). Both are placed at the reel window's origin. The catalogue
// must hold the ui/slot pictures and outlive the clips it makes.
void registerCommonSlotArt(AssetCatalogue& catalogue);

}  // namespace qs

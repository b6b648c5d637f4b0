#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/movie_clip.h"

namespace qs {

// The sandbox store's confirm dialog, `store_dialog_mc`, covering a stage of
// the given pixel size: a dimmed backdrop that swallows pointer input, a
// panel with the product text (`product_txt`) and the buttons `buy_btn` and
// `cancel_btn`.
std::shared_ptr<MovieClip> makeStoreDialog(int stageWidth, int stageHeight, const std::string& text,
                                           std::function<void()> onBuy,
                                           std::function<void()> onCancel);

}  // namespace qs

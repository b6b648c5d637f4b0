#pragma once

#include "slots/engine/page/hooks/scatter_mode_hooks.h"

#include <string>

namespace qs {

// Game id 13: each scatter reel has a picture of its own, in the base game
// (f1/f2, f5/f6, f9/f10) and once the free games have started (f3/f4,
// f7/f8, f11/f12); the background turns as a whole.
class NautaroHooks : public ScatterModeHooks {
protected:
    bool freeGamesStarted() const override;
    std::string scatterLabel(int reel, bool winning) const override;
    void showFreeGamesBackground(bool freeGames) override;
};

}  // namespace qs

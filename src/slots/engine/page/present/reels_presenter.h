#pragma once

#include "slots/engine/math/slot_types.h"
#include "slots/engine/page/slot_reels.h"

#include <functional>
#include <memory>

namespace qs {

class SlotGameHooks;
class SlotScene;

// The reels of the page on their 40 ms timers: built on the screen shown,
// running freely from a spin's start, stopping on the decided screen, each
// reel's sounds from its own place across the reels. Symbols are placed
// through the game's hooks.
class ReelsPresenter {
public:
    ReelsPresenter(SlotScene& scene, const SlotGameHooks& hooks) : scene(scene), hooks(hooks) {}

    // Builds the reels on the state's screen; the hidden clip above each reel
    // gets a base-game filler.
    void build();
    // The free-running phase, until startStop().
    void startRunning();
    // Arms the stop of the decided screen.
    void prepareStop(const SpinOutcome& outcome);
    // The stopping phase; onSettled runs once the last reel has settled.
    void startStop();
    std::function<void()> onSettled;

    SlotReels& reels() { return *slotReels; }
    // The picture clip of the symbol in a screen cell (0..14), or null.
    MovieClip* pictureAt(int cell) const;

private:
    void playReelSound(const std::string& asset, int reel) const;

    SlotScene& scene;
    const SlotGameHooks& hooks;
    std::unique_ptr<SlotReels> slotReels;
};

}  // namespace qs

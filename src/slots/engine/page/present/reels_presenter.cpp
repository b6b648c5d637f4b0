/*
 * Owns the reels and runs them on two timers, one for free running and one for stopping. build()
 * must come first, since the other methods use the reels it creates; startStop() swaps the timers
 * and reports through onSettled.
 */
#include "slots/engine/page/present/reels_presenter.h"

#include "client/game_client.h"
#include "slots/engine/page/slot_game_hooks.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

void ReelsPresenter::build() {
    auto& layer = scene.partAs<Container>("slots_mc.slots_layer");
    GameClient& client = scene.client();
    slotReels = std::make_unique<SlotReels>(scene.math(), scene.presentation(), client.catalogue(), layer,
                                            client.presentationRandom());
    // Both callbacks go in before initSlots fills the reels, so the first symbols can be placed
    // through the hooks as well.
    slotReels->setSymbolPlacer([this](MovieClip& clip, int symbol, int reel) { hooks.placeSymbol(clip, symbol, reel); });
    slotReels->setSoundPlayer([this](const std::string& asset, int reel) { playReelSound(asset, reel); });
    slotReels->initSlots(scene.game().slots, SpinContext{});
}

void ReelsPresenter::startRunning() {
    scene.every(scene.names().runScrolling, 40, [this] { slotReels->runScrolling(hooks.fillerContext()); });
}

void ReelsPresenter::prepareStop(const SpinOutcome& outcome) {
    slotReels->prepareStop(scene.game().slots, outcome.triggerStops);
}

void ReelsPresenter::startStop() {
    scene.cancelInterval(scene.names().runScrolling);
    scene.every(scene.names().endScrolling, 40, [this] {
        if (slotReels->endScrolling(hooks.fillerContext())) {
            // Cancelled before onSettled, so a timer of the same name set from there is left
            // alone.
            scene.cancelInterval(scene.names().endScrolling);
            onSettled();
        }
    });
}

MovieClip* ReelsPresenter::pictureAt(int cell) const {
    // Cells run down each reel in turn: with three rows, cell 7 is reel 2, row 1.
    MovieClip* clip = slotReels->getSlotMc(cell / rowCount, cell % rowCount);
    if (!clip || clip->numChildren() == 0) {
        return nullptr;
    }
    return dynamic_cast<MovieClip*>(clip->childAt(0));
}

// Each reel's sounds come from its own place, left to right across the reels.
void ReelsPresenter::playReelSound(const std::string& asset, int reel) const {
    constexpr float reelPanStep = 0.3f;
    // With five reels the middle one, 2, plays at 0, reel 0 at -0.6 and reel 4 at 0.6.
    scene.playSound(asset, {}, ChannelMix{1, reelPanStep * static_cast<float>(reel - reelCount / 2)});
}

}  // namespace qs

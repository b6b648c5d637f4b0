#pragma once

#include "account/random_source.h"
#include "runtime/asset_catalogue.h"
#include "runtime/container.h"
#include "runtime/movie_clip.h"
#include "slots/engine/math/slot_math.h"
#include "slots/engine/page/slot_presentation.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

// The five reels of a slot page: four symbol clips per reel that scroll down
// and wrap, the three symbols each reel tracks, and the stop with its bounce.
// The page drives it with one 40 ms timer; each tick is one call here.
// Positions are pixels of the reel layer, y growing downwards.
class SlotReels {
public:
    static constexpr int clipsPerReel = 4;
    static constexpr int clipCount = reelCount * clipsPerReel;
    static constexpr int landedCounter = -5;  // a reel's stop counter once it has landed

    // Shows a symbol on a clip: frame symbol + 1, its win animation reset.
    // A game that marks symbols by reel or mode replaces it.
    using SymbolPlacer = std::function<void(MovieClip& clip, int symbol, int reel)>;
    // Plays a one-shot sound by its asset name, for the reel (0..4) it belongs to.
    using SoundPlayer = std::function<void(const std::string& asset, int reel)>;

    SlotReels(const SlotMath& math, const SlotPresentation& presentation, const AssetCatalogue& catalogue,
              Container& layer, RandomSource& random);

    void setSymbolPlacer(SymbolPlacer placer) { place = std::move(placer); }
    void setSoundPlayer(SoundPlayer player) { playSound = std::move(player); }

    // Builds the 20 clips for a shown screen; the clip above each reel holds a
    // filler that differs from the reel's rows 0 and 1.
    void initSlots(const Screen& screen, const SpinContext& filler);

    // Arms the stop of a decided screen: counters from the stop table, bounce
    // steps at 0, and each reel's stop sound by its trigger stop
    // (SpinOutcome::triggerStops; 0: the ordinary one).
    void prepareStop(const Screen& decided, const std::array<int, reelCount>& triggerStops);

    // One tick of the free-running phase.
    void runScrolling(const SpinContext& filler);
    // One tick of the stopping phase; true once the last reel has settled.
    bool endScrolling(const SpinContext& filler);

    // The clip of a reel that stands at a row (y = reelGeometry.slotHeight x row), or null.
    MovieClip* getSlotMc(int reel, int row) const;
    // The clips of a reel in creation order.
    MovieClip* clipAt(int index) const { return clips.at(index).get(); }
    // Tracked symbols, cell order: position 0 of each reel is the newest, at the top.
    const Screen& trackedSymbols() const { return slots; }
    int stopCounter(int reel) const { return currentStopScrollingArray[reel]; }
    int bounceStep(int reel) const { return currentScrollingReverseArray[reel]; }

    // Shows the symbol of a clip again through the placer (after a game changed its look).
    void showSymbol(MovieClip& clip, int symbol, int reel) { place(clip, symbol, reel); }

    static void placePlainSymbol(MovieClip& clip, int symbol, int reel);

private:
    int fillerSymbol(int reel, SymbolMask exclusion, const SpinContext& filler);
    void shiftTracked(int reel, int newest);
    int stopSymbol(int reel, int counter, const SpinContext& filler);
    void wrapForStop(int reel, MovieClip& clip, const SpinContext& filler);
    void moveReel(int reel, double dy);
    bool settleReel(int reel);

    const SlotMath& math;
    const SlotPresentation& presentation;
    const AssetCatalogue& catalogue;
    Container& layer;
    RandomSource& random;
    SymbolPlacer place = placePlainSymbol;
    SoundPlayer playSound;

    std::vector<MovieClipPtr> clips;  // reel c holds 4c .. 4c + 3
    Screen slots{};
    Screen decided{};
    std::array<int, reelCount> currentStopScrollingArray{};
    std::array<int, reelCount> currentScrollingReverseArray{};
    std::array<std::string, reelCount> stopScrollingSounds{};
};

}  // namespace qs

#pragma once

#include "runtime/movie_clip.h"
#include "slots/engine/math/slot_tables.h"

#include <array>
#include <memory>

namespace qs {

class SlotScene;

// The lines played and their bet: the bet and total texts, the markers of
// each played line beside the reels, and the lines drawn over the reels.
class BetLines {
public:
    explicit BetLines(SlotScene& scene) : scene(scene) {}

    // The texts and markers of the lines and bet played; withLines also draws
    // every played line over the reels, else none is drawn.
    void show(bool withLines);
    // The bet per line and the total bet as texts, then show(true).
    void showBet();
    // Draws a line (1..9) over the reels, its marked frame showing how many
    // symbols pay (1: none).
    void showLine(int line, int markedFrame);
    void removeLine(int line);

private:
    void showMarker(int line, bool active);

    SlotScene& scene;
    std::array<std::shared_ptr<MovieClip>, payLineCount> lineClips{};
    std::array<std::shared_ptr<MovieClip>, payLineCount> betMarkers{};
};

}  // namespace qs

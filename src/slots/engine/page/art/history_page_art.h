#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/game_history.h"
#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"

namespace qs {

// The game history page (800 x 600), the info page after the rules: the
// latest rounds newest first, each with a miniature of its final screen
// drawn with the game's own symbols, when it began, its bet, its free
// games and doublings, and its win.
class HistoryPageArt {
public:
    static constexpr int roundsShown = 8;  // two columns of four

    // The page with the latest rounds of `rounds` (newest first); the
    // miniatures are clips of `symbolClass` at frame symbol + 1, each
    // symbolSize units square at full size.
    static std::shared_ptr<MovieClip> make(const AssetCatalogue& catalogue, const std::string& symbolClass,
                                           double symbolSize, const std::vector<const GameRound*>& rounds);

    // "24 DEC 2026 21:05 UTC" for UTC seconds.
    static std::string timeText(std::int64_t utcSeconds);
};

}  // namespace qs

#pragma once

#include "account/slot_game_properties.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qs {

// A chest opened by a pirate (reel 0: the ship) at an offset from him.
struct ChestEntry {
    int pirateReel = 0;  // 0..4
    int reelOffset = 0;  // -1, 0, 1
    int rowOffset = 0;   // -1, 0, 1
    int multiplier = 0;  // pays multiplier * betPerLine * lines
    bool operator==(const ChestEntry&) const = default;
};

// Pirrano's state: the engine's, the pirates standing on the reels and the
// chests they opened.
class PirranoProperties final : public SlotGameProperties {
public:
    std::vector<ChestEntry> chests;          // of the last outcome; empty outside free games
    std::array<int, 4> pirates{-1, -1, -1, -1};  // row of the pirate on reels 1..4, or -1

    // Its own fields by name, for reports such as the state dump.
    template <class Fields>
    void describe(Fields& out) const {
        std::vector<std::map<std::string, int>> opened;
        for (const ChestEntry& chest : chests) {
            opened.push_back({{"pirateReel", chest.pirateReel},
                              {"reelOffset", chest.reelOffset},
                              {"rowOffset", chest.rowOffset},
                              {"multiplier", chest.multiplier}});
        }
        out["chests"] = opened;
        out["pirates"] = pirates;
    }
};

}  // namespace qs

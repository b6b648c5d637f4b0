/*
 * Picks a win's sounds from the game's tables and adds up their lengths.
 */
#include "slots/engine/page/win_sound.h"

namespace qs {

WinSound winSound(const SlotPresentation& presentation, int row, int count, int win) {
    WinSound sound;
    sound.combination = presentation.combsTimeoutIndexes[row][count - 1];
    if (sound.combination >= 0) {
        sound.duration = presentation.combsTimeouts[sound.combination];
    }
    // Highest threshold first: 1500 fails 10000, passes 1000 and takes ringIndexes[1]; the break
    // keeps lower rings out.
    for (int level = 2; level >= 0; --level) {
        static constexpr int thresholds[] = {100, 1000, 10000};
        if (win >= thresholds[level]) {
            sound.ring = presentation.ringIndexes[level];
            sound.duration += presentation.combsTimeouts[sound.ring];
            break;
        }
    }
    return sound;
}

}  // namespace qs

#pragma once

#include "slots/engine/math/slot_tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace qs {

// The win sounds most games play: four by the length of the win, then three
// rings before big ones (ringIndexes 4, 5, 6); asset "Sound" + stem.
inline const std::vector<std::string> standardCombsSounds{"Win0", "Win1", "Win2", "Win3", "Ring0", "Ring1", "Ring2"};
inline const std::vector<int> standardCombsTimeouts{579, 743, 1718, 4330, 1136, 2591, 3569};  // ms
inline constexpr std::array<int, 3> standardRingIndexes{4, 5, 6};
// A symbol's row of combsTimeoutIndexes: the sound of 1..5 of it, -1 for none.
using WinSoundRow = std::array<int, 5>;
inline constexpr WinSoundRow soundsFromTwo{-1, 0, 1, 2, 3};    // the standard sounds from two of a kind
inline constexpr WinSoundRow soundsFromThree{-1, -1, 1, 2, 3};  // and from three
inline constexpr WinSoundRow neverSounds{-1, -1, -1, -1, -1};   // a symbol that pays no line
// The rows of the games of reelScatterRules: symbols 0 to 4 sound from three
// of a kind, 5 to 8 from two, the scatter never.
inline constexpr std::array<WinSoundRow, maxSymbols> reelScatterWinSounds{
    soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree, soundsFromThree,
    soundsFromTwo,   soundsFromTwo,   soundsFromTwo,   soundsFromTwo,   neverSounds};

// Everything a game supplies for its page as data: the sounds of its reel
// stops and wins, the win presentation's timings, the reels' stop, the
// page's timings and its artwork classes. Built once per game (its
// page folder) with designated initialisers; fields without a value keep the
// defaults shared by all games.
struct SlotPresentation {
    // Reel stops.
    std::string stopSoundStem{};  // scatter stop sounds: stem + (1..5)
    std::vector<std::string> stopSoundNames{};  // by earlier trigger reels; empty: stem + number

    // Win presentation.
    std::vector<std::string> combsSounds{};  // asset "Sound" + stem
    std::vector<int> combsTimeouts{};        // ms, same index as combsSounds
    std::array<WinSoundRow, maxSymbols> combsTimeoutIndexes{};  // sound index by symbol, count - 1; -1 never paid
    std::array<int, 3> ringIndexes{};  // rings for wins of at least 100, 1000, 10000 credits
    int takeVolume = 9;

    // Reel stop (pixels, 40 ms ticks); the reels' geometry is reelGeometry.
    int scrollStepY = 50;
    std::array<int, reelCount> stopScrollingArray{1, 4, 7, 10, 13};
    std::array<int, 6> scrollingReverseArray{20, 12, 4, -4, -12, -20};

    // Timings (ms) and counts.
    int waitContinueGambleTimeout = 600;
    int gambleAnnimationTotalFrames = 12;
    int gambleHistoryLength = 6;
    int waitShowBonusTimeout = 0;
    int waitHideBonusTimeout = 0;
    int infoPageAnimationTotalFrames = 12;
    int autoPlayDelay = 1000;

    // Artwork classes and the game's own sounds.
    std::string slotClass{};    // symbol clip, frame = symbol + 1
    std::string gambleClass{};  // double-up panel
    std::vector<std::string> infoPagesClass{};  // info pages in order, the pay table first
    std::string bonusStartSound{};  // free games won
    std::string bonusEndSound{};    // free-games total shown
    std::string bonusMusicSound{};  // loop during the free spins, if the game has one

    // The stop sound of the n-th reel (1-based) that holds the trigger symbol
    // while the award can still be reached, without "Sound".
    std::string stopSound(int nth) const {
        if (stopSoundNames.empty()) {
            return stopSoundStem + std::to_string(nth);
        }
        return stopSoundNames[std::min<std::size_t>(static_cast<std::size_t>(nth - 1), stopSoundNames.size() - 1)];
    }

    // Each reel's stop sound by its trigger stop (SpinOutcome::triggerStops);
    // "" for an ordinary stop.
    std::array<std::string, reelCount> stopSounds(const std::array<int, reelCount>& triggerStops) const {
        std::array<std::string, reelCount> sounds;
        for (int reel = 0; reel < reelCount; ++reel) {
            if (triggerStops[reel] > 0) {
                sounds[reel] = stopSound(triggerStops[reel]);
            }
        }
        return sounds;
    }
};

}  // namespace qs

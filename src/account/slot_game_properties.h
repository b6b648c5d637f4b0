#pragma once

#include "account/money.h"

#include <array>
#include <functional>
#include <vector>

namespace qs {

// 15 symbol indexes, cell = reel * 3 + row; reels 0..4 from the left, row 0 on top.
using Screen = std::array<int, 15>;

// The in-memory state of one slot game, held by the account for the whole run
// and never stored itself: only an unpaid win reaches the saved record.
class SlotGameProperties {
public:
    SlotGameProperties() = default;
    SlotGameProperties(const SlotGameProperties&) = delete;
    SlotGameProperties& operator=(const SlotGameProperties&) = delete;
    virtual ~SlotGameProperties() = default;

    int lines = 9;           // active pay lines: 1, 3, 5, 7 or 9
    int betPerLine = 1;      // credits
    bool isTaken = true;     // false from a base spin's start until its win is taken
    int freeGames = 0;       // free games awarded in the current round
    int freeGame = 0;        // free games played in the current round
    int gamble = 0;          // doublings played on the current win, 0..5
    Screen slots{};          // the screen shown
    std::array<int, 6> gambleIcons{};  // gamble history, newest first, cards 0..3

    // The current win in credits. Every assignment asks the account to save,
    // an equal value too: a spin that wins what the last, taken spin won
    // still makes the win pending, and the record must now hold it.
    Money paid() const { return paidCredits; }
    void setPaid(Money value) {
        paidCredits = value;
        if (onSave) {
            onSave();
        }
    }

    std::function<void()> onSave;

private:
    Money paidCredits = 0;
};

class OndaviraProperties : public SlotGameProperties {};
class RegaluneProperties : public SlotGameProperties {};
class NautaroProperties : public SlotGameProperties {};

class TombalethProperties : public SlotGameProperties {
public:
    int bonusSymbol = -1;  // bonus symbol of the free-games round, 0..8, or -1
};

// A chest opened by a pirate (reel 0: the ship) at an offset from him.
struct ChestEntry {
    int pirateReel = 0;  // 0..4
    int reelOffset = 0;  // -1, 0, 1
    int rowOffset = 0;   // -1, 0, 1
    int multiplier = 0;  // pays multiplier * betPerLine * lines
    bool operator==(const ChestEntry&) const = default;
};

class PirranoProperties : public SlotGameProperties {
public:
    std::vector<ChestEntry> chests;          // of the last outcome; empty outside free games
    std::array<int, 4> pirates{-1, -1, -1, -1};  // row of the pirate on reels 1..4, or -1
};

class SilvandroProperties : public SlotGameProperties {
public:
    int freeGamesTotal = 0;  // free games played in the round, across all its sets
    int freeGamesMulti = 2;  // win multiplier of the current free games
};

}  // namespace qs

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qs {

inline constexpr int maxSymbols = 13;  // the largest symbol set of any game
inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;
inline constexpr int payLineCount = 9;

using SymbolMask = std::uint32_t;  // bit s set = symbol s
inline constexpr SymbolMask symbolBit(int symbol) { return SymbolMask{1} << symbol; }

// Pay for 1..5 symbols, one row per symbol.
using PayTable = std::array<std::array<int, 5>, maxSymbols>;
// Row of each reel, line k (1-based) at index k - 1.
using PayLines = std::array<std::array<int, reelCount>, payLineCount>;

// The nine lines every game plays.
inline constexpr PayLines standardPayLines{{
    {1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2},
    {0, 1, 2, 1, 0},
    {2, 1, 0, 1, 2},
    {1, 0, 0, 0, 1},
    {1, 2, 2, 2, 1},
    {0, 0, 1, 2, 2},
    {2, 2, 1, 0, 0},
}};

// How a base spin's stake raises the bank. The forms differ only in floating
// rounding, but the simulator must move exactly the amounts the page moves.
enum class BankRaise {
    stakeTimesPercentageOver100,  // (stake * percentage) / 100
    stakeTimesPercentageFraction,  // stake * (percentage / 100)
    fixed95,                       // stake * 0.95 whatever the percentage
};

// Everything of a game's rules that is data: its identity, symbols and their
// draw, line and screen pays, free games and the payout control. What only
// its page reads (sounds, geometry, timings, artwork names) is its
// SlotPresentation. Built once per game with designated initialisers; fields
// without a value in a game's table keep the defaults shared by all games.
struct SlotTables {
    // Identity.
    int gameId = 0;
    std::string gameWord{};  // page class prefix, timer and blocking names: "Ondavira"

    // Symbols and their draw.
    int symbolCount = 0;
    int wildSlotIndex = 0;
    // The bonus symbol: the scatter in most games.
    // Its bonusSlotAdd extra entries close the flat distribution; the base game
    // never draws them, and where scatters stand in for the wild it is this symbol.
    int bonusSlotIndex = 0;
    std::array<int, maxSymbols> distributionArray{};  // weight of each symbol
    int bonusSlotAdd = 0;
    bool scatterThinsWithAwards = false;  // free games cut one more bonus entry per further award
    std::array<SymbolMask, reelCount> reelExcluded{};  // symbols never drawn on a reel

    // Line and screen pay.
    PayTable payTable{};
    PayLines payLines = standardPayLines;
    bool wildDoubles = false;     // a line completed by a wild pays double
    SymbolMask unpaidOnLine = 0;  // symbols that never pay as the resolved symbol of a line
    int wildLineRow = 0;          // pay-table row of a line of wilds only
    SymbolMask anywhereSymbols = 0;  // pay table row x lines for their count on the screen
    bool scatterWildInFreeGames = false;  // scatters read as wilds on lines in free games
    bool nullScreenCheckedAsFree = false;  // null screens must not pay even with free-games lines

    // Free games and payout control.
    int freeGames = 0;          // per award
    int bonusMulti = 1;         // free-spin multiplier
    int nullSpinDivisor = 0;    // null-spin chance 1 - percentage / divisor
    int triggerSymbol = 0;      // reels holding it award free games...
    int triggerCount = 3;       // ...from this many reels
    BankRaise bankRaise = BankRaise::stakeTimesPercentageOver100;
};

}  // namespace qs

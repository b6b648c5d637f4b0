#pragma once

#include "account/slot_game_properties.h"
#include "slots/engine/math/slot_tables.h"

#include <array>
#include <string_view>

namespace qs {

using Line = std::array<int, reelCount>;    // the symbols one pay line selects
using Column = std::array<int, rowCount>;   // rows 0..2 of one reel

inline constexpr int cellOf(int reel, int row) { return reel * rowCount + row; }

// What a draw or an evaluation depends on besides the screen. Outcome
// generation builds it from the game state; the page and the simulator's
// evaluation fill it by hand.
struct SpinContext {
    int freeGamesTotal = 0;  // free games awarded in the round, 0 in the base game;
                             // games with a mere free-games flag read "above 0"
    int bonusSymbol = -1;    // a symbol that pays anywhere in these free games, or -1
    // A game's own free-games state given instead of a count: free-games rules
    // apply, and reelMarks hold a row the game marks on each of reels 1..4 (say,
    // where a figure stands in for the wild), -1 for none.
    bool inFreeGames = false;
    std::array<int, 4> reelMarks{-1, -1, -1, -1};

    bool isFree() const { return freeGamesTotal > 0 || inFreeGames; }
};

// A line's result: pay in multiples of the bet per line, the paying symbol and
// how many symbols from the left it counts (of no use when pay is 0).
struct LineWin {
    int pay = 0;
    int symbol = 0;
    int count = 0;
    bool operator==(const LineWin&) const = default;
};

// Wins a game finds on a screen beyond its lines and anywhere pays, drawn with
// each candidate screen: each a record of four numbers the game gives meaning
// to. At most 45 on one screen.
struct ExtraWinList {
    static constexpr int capacity = 45;
    using Record = std::array<int, 4>;
    int size = 0;

    void clear() { size = 0; }
    void push(const Record& record) { records[size++] = record; }
    const Record& operator[](int index) const { return records[index]; }

private:
    // Left uninitialised: every decision declares a list, and most games never fill it.
    std::array<Record, capacity> records;
};

// How one reel is drawn: indexes 0..lastIndex of the flat distribution, never
// a symbol of the excluded set, and (when guardRow >= 0) the whole column
// drawn again while the symbol at guardRow is in guardedSymbols.
struct ReelDraw {
    int lastIndex = 0;
    SymbolMask excluded = 0;
    int guardRow = -1;
    SymbolMask guardedSymbols = 0;
    bool operator==(const ReelDraw&) const = default;
};
using ScreenDraw = std::array<ReelDraw, reelCount>;

// How a spin started, for its presentation: the decision that follows may
// change the free games (an award) before the page shows the start.
struct SpinStart {
    bool freeSpin = false;  // a free spin, counted; else a staked base spin
    int freeGame = 0;       // a free spin's number, 1-based
    int freeGames = 0;      // the free games awarded when it started
};

// The decision of one spin, as stored in the state and what the page and the
// simulator need besides.
struct SpinOutcome {
    SpinStart start{};
    Screen slots{};
    int screenWin = 0;   // getWin of the screen, multiples of the bet per line
    Money extraWin = 0;  // credits the extra wins pay
    Money win = 0;       // credits this spin adds to paid
    int candidates = 0;  // screens drawn against the bank
    bool nullSpin = false;  // forced to a null screen by the null-spin chance
    bool refused = false;   // every candidate exceeded the bank
    bool awarded = false;   // free games were awarded or added
    // By reel: n when it is the n-th (1-based) to hold the trigger symbol while
    // the award can still be reached, 0 for an ordinary stop.
    std::array<int, reelCount> triggerStops{};
};

}  // namespace qs

#pragma once

#include "slots/engine/math/exact/screen_law.h"
#include "slots/engine/math/exact/win_law.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace qs {

// What a game follows on a screen beyond its lines and pays anywhere, read
// one reel at a time like them: say, where its figures stand next spin or
// how many of its extra wins the screen draws. The exact win law tells the
// spins it ends apart by their outcome class and draws their extra wins.
class ScreenTracker {
public:
    virtual ~ScreenTracker() = default;

    // Column codes are 0..codeCount() - 1; columns with the same code are
    // alike to the tracker. At most 16.
    virtual int codeCount() const = 0;
    virtual int columnCode(int reel, const Column& drawn) const = 0;
    // The symbols whose names the codes depend on.
    virtual SymbolMask symbolsRead() const = 0;
    struct Step {
        std::uint32_t state = 0;
        int draws = 0;  // extra wins this reel makes the screen draw, each by extraDraw()
    };
    // The tracked state after a reel whose column has this code; 0 before reel 0.
    virtual Step advance(std::uint32_t state, int reel, int code) const = 0;
    // The class of the spin's outcome, 0 or more.
    virtual int end(std::uint32_t state) const = 0;
    // The part of a state that end() reads (for readings that want no more).
    virtual std::uint32_t outcomeState(std::uint32_t state) const { return state; }
    // The law of one extra win, multiples of the bet per line; empty when there are none.
    virtual const WinLaw& extraDraw() const = 0;
};

// A screen's outcome as a free-games round needs it: whether it awards free
// games and the tracker's class (0 without a tracker).
struct ScreenOutcome {
    int outcome = 0;
    bool awards = false;
    auto operator<=>(const ScreenOutcome&) const = default;
};

// The exact law of a screen's whole win on the played lines (line pays, pays
// anywhere and extra wins, in multiples of the bet per line) in the law's
// context, split by outcome: each part a sub-law whose chances add up to the
// outcome's chance. Read one reel at a time; readings that agree on every
// open line, the counts of the symbols that pay anywhere or award, the
// tracked state and the closed lines' pay are kept once.
// lineSet (bit k: line k + 1) picks the played lines whose pays it counts;
// pays anywhere always count all played lines.
std::map<ScreenOutcome, WinLaw> screenWins(const ScreenLaw& law, int lines, const ScreenTracker* tracker = nullptr,
                                           unsigned lineSet = ~0U);
// The same, only the chance and the first two moments of each outcome's win:
// no law of the pay is kept, so it reads far fewer readings. lineMoments
// leaves the pays anywhere and the extra wins out (the moments of the line
// pays alone), and with them whatever tells only those apart; nothing reads
// only the screens that pay nothing (their moments' chance), leaving every
// reading out as soon as it pays.
enum class WinReading { laws, moments, lineMoments, nothing };
std::map<ScreenOutcome, WinMoments> screenWinMoments(const ScreenLaw& law, int lines, const ScreenTracker* tracker,
                                                     unsigned lineSet, WinReading reading = WinReading::moments);

}  // namespace qs

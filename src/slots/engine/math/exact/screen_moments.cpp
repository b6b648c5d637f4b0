#include "slots/engine/math/exact/screen_moments.h"

namespace qs {

namespace {

using Moments = std::map<ScreenOutcome, WinMoments>;

// into += scale x part, outcome by outcome (the chance from part only where asked).
void add(Moments& into, const Moments& part, double scale, bool withChance = false) {
    for (const auto& [outcome, moments] : part) {
        WinMoments& sum = into[outcome];
        sum.chance += withChance ? moments.chance : 0.0;
        sum.mean += scale * moments.mean;
        sum.square += scale * moments.square;
    }
}

}  // namespace

// With Y the pays anywhere and the extra wins, and P_k the pay of line k:
// E[(Y + sum P_k)^2] = sum over k of E[(Y + P_k)^2] - (n - 1) E[Y^2]
// + 2 sum over pairs of E[P_j P_k], and 2 E[P_j P_k] = L({j, k}) - L({j})
// - L({k}) with L(S) the square moment of the line pays of S alone. The
// pairs need only what tells the outcome apart, not what Y depends on. The
// means add up alike, each line once.
std::map<ScreenOutcome, WinMoments> screenMoments(const ScreenLaw& law, int lines, const ScreenTracker* tracker) {
    const Moments none = screenWinMoments(law, lines, tracker, 0);
    Moments total;
    add(total, none, 1.0, true);
    for (int line = 0; line < lines; ++line) {
        add(total, screenWinMoments(law, lines, tracker, 1U << line), 1.0);
        add(total, none, -1.0);
    }
    std::vector<Moments> single;
    for (int line = 0; line < lines; ++line) {
        single.push_back(screenWinMoments(law, lines, tracker, 1U << line, WinReading::lineMoments));
    }
    for (int first = 0; first < lines; ++first) {
        for (int second = first + 1; second < lines; ++second) {
            const Moments pair = screenWinMoments(law, lines, tracker, 1U << first | 1U << second, WinReading::lineMoments);
            for (const auto& [outcome, moments] : pair) {
                total[outcome].square += moments.square - single[first][outcome].square - single[second][outcome].square;
            }
        }
    }
    return total;
}

}  // namespace qs

/*
 * Reports a game's exact return and spread, as one line of JSON or as a text table. The return
 * comes ready made from the game's maths, while the spread is worked out here from the moments of
 * a spin's win; both reports draw on the same two results.
 */
#include "exact.h"

#include "slots/games/registry/math/game_returns.h"
#include "slots/games/registry/math/slot_games.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace qs::slotsim {

namespace {

// Takes a fraction, not a percentage: 0.95 gives "95.0000 %".
std::string percent(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f %%", fraction * 100.0);
    return text;
}

// The pattern must hold exactly one conversion, for a double; text beyond 31 characters is cut
// off.
std::string printed(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

// Scales the moments to total bets, the mean by the lines and the square by the lines squared,
// then takes the root of square minus mean squared. With 20 lines, a mean of 19 and a square of
// 40000 become 0.95 and 100, a deviation of about 9.955.
ExactSpread exactSpreadOf(int game, int lines) {
    const SpinMoments moments = *exactSpinMomentsOf(game, lines);
    const double mean = moments.mean / lines;
    const double square = moments.square / (static_cast<double>(lines) * lines);
    return {std::sqrt(square - mean * mean), moments.unfinished};
}

int runExact(const Options& options, std::ostream& out) {
    // Game and lines must be a pair the exact maths can answer for, as neither result is tested
    // before use.
    const ExactReturn exact = *exactReturnOf(options.game, options.lines);
    const ExactSpread spread = exactSpreadOf(options.game, options.lines);
    // JSON carries the rates as plain fractions at full precision; only the text below turns them
    // into rounded percentages.
    if (options.json) {
        const nlohmann::json report{
            {"game", exact.game},
            {"lines", exact.lines},
            {"rtp", exact.rtp},
            {"base_rtp", exact.baseRtp},
            {"free_rtp", exact.freeRtp},
            {"null_rate", exact.nullRate},
            {"hit_frequency", exact.hitFrequency},
            {"free_trigger_rate", exact.freeTriggerRate},
            {"free_round_mean_win", exact.freeRoundMeanWin},
            {"sd", spread.deviation},
            {"volatility_index", spread.volatilityIndex()},
            {"tail_mass", spread.unfinished},
        };
        out << report.dump() << "\n";
        return 0;
    }
    char odds[64];
    // A trigger rate of 0.008 reads as 1 in 125.0.
    std::snprintf(odds, sizeof odds, "  (1 in %.1f base spins)", 1.0 / exact.freeTriggerRate);
    char round[64];
    std::snprintf(round, sizeof round, "%.4f", exact.freeRoundMeanWin);
    out << "game " << exact.game << " (" << findSlotMath(exact.game)->tables().gameWord << "), " << exact.lines
        << " lines, exact, no bank cap\n"
        << "  return to player        " << percent(exact.rtp) << "\n"
        << "    base game             " << percent(exact.baseRtp) << "\n"
        << "    free games            " << percent(exact.freeRtp) << "\n"
        << "  hit frequency           " << percent(exact.hitFrequency) << "\n"
        << "  null-spin rate          " << percent(exact.nullRate) << "\n"
        << "  free-games trigger rate " << percent(exact.freeTriggerRate) << odds << "\n"
        << "  mean free-games round   " << round << " x the total bet\n"
        << "  standard deviation      " << printed("%.4f", spread.deviation) << " x the total bet per spin\n"
        << "  volatility index        " << printed("%.4f", spread.volatilityIndex()) << "  (1.645 x the deviation)\n";
    return 0;
}

}  // namespace qs::slotsim

#include "slots/games/pirrano/math/pirrano_exact.h"

#include "slots/engine/math/exact/screen_moments.h"
#include "slots/games/pirrano/math/pirrano_math.h"
#include "slots/games/pirrano/math/pirrano_states.h"

#include <cstdlib>
#include <numeric>

namespace qs {

namespace {

using Pirates = PirateRows;

// The row of a symbol in a column, or -1.
int rowOf(const Column& column, int symbol) {
    for (int row = 0; row < rowCount; ++row) {
        if (column[row] == symbol) {
            return row;
        }
    }
    return -1;
}

// The base game: where the ship stands on reel 0 (its row + 1, 0 for none),
// which is where an award's round finds its first pirate.
class ShipTracker final : public ScreenTracker {
public:
    int codeCount() const override { return 4; }
    int columnCode(int reel, const Column& drawn) const override {
        return reel == 0 ? rowOf(drawn, PirranoMath::bonus) + 1 : 0;
    }
    SymbolMask symbolsRead() const override { return symbolBit(PirranoMath::bonus); }
    Step advance(std::uint32_t state, int reel, int code) const override {
        return {reel == 0 ? static_cast<std::uint32_t>(code) : state, 0};
    }
    int end(std::uint32_t state) const override { return static_cast<int>(state); }
    const WinLaw& extraDraw() const override { return none; }

private:
    WinLaw none;
};

// A free spin with these pirates: where the ship stands, which pirates the
// sharks eat and how many chests the searchers open (each a draw of its
// multiplier). A column's code: its chest's row + 1, then 4 x (reel 0: the
// ship's row + 1; else whether a shark stands on the reel's pirate).
// The state: ship row + 1 (2 bits), pirates eaten on reels 1 to 4 (4 bits),
// the last reel's searcher row + 1 and chest row + 1 (2 bits each).
class FreeSpinTracker final : public ScreenTracker {
public:
    FreeSpinTracker(const Pirates& pirates, const WinLaw& chest) : pirates(pirates), chest(chest) {}

    int codeCount() const override { return 16; }
    int columnCode(int reel, const Column& drawn) const override {
        const int chestRow = rowOf(drawn, PirranoMath::chest) + 1;
        if (reel == 0) {
            return chestRow + 4 * (rowOf(drawn, PirranoMath::bonus) + 1);
        }
        const int pirate = pirates[reel - 1];
        return chestRow + 4 * (pirate >= 0 && drawn[pirate] == PirranoMath::shark ? 1 : 0);
    }
    SymbolMask symbolsRead() const override {
        return symbolBit(PirranoMath::chest) | symbolBit(PirranoMath::shark) | symbolBit(PirranoMath::bonus);
    }
    Step advance(std::uint32_t state, int reel, int code) const override {
        const int chestRow = code % 4 - 1;
        int ship = static_cast<int>(state & 3U) - 1;
        unsigned eaten = state >> 2 & 15U;
        const int lastSearcher = reel == 0 ? -1 : static_cast<int>(state >> 6 & 3U) - 1;
        const int lastChest = reel == 0 ? -1 : static_cast<int>(state >> 8 & 3U) - 1;
        int searcher = -1;
        if (reel == 0) {
            ship = code / 4 - 1;
            searcher = ship;
        } else if (code / 4 == 1) {
            eaten |= 1U << (reel - 1);
        } else {
            searcher = pirates[reel - 1];
        }
        const int opened = near(searcher, chestRow) + near(lastSearcher, chestRow) + near(searcher, lastChest);
        return {static_cast<std::uint32_t>(ship + 1) | eaten << 2 | static_cast<std::uint32_t>(searcher + 1) << 6 |
                    static_cast<std::uint32_t>(chestRow + 1) << 8,
                opened};
    }
    std::uint32_t outcomeState(std::uint32_t state) const override { return state & 63U; }
    // The outcome is the next spin's pirates: the ship's, and each one moved a reel on unless eaten.
    int end(std::uint32_t state) const override {
        Pirates next{static_cast<int>(state & 3U) - 1, -1, -1, -1};
        const unsigned eaten = state >> 2 & 15U;
        for (int entry = 0; entry + 1 < 4; ++entry) {
            next[entry + 1] = ((eaten >> entry) & 1U) != 0 ? -1 : pirates[entry];
        }
        return stateOf(next);
    }
    const WinLaw& extraDraw() const override { return chest; }

private:
    // A searcher opens a chest in the nine cells round him.
    static int near(int searcherRow, int chestRow) {
        return searcherRow >= 0 && chestRow >= 0 && std::abs(searcherRow - chestRow) <= 1 ? 1 : 0;
    }

    Pirates pirates;
    const WinLaw& chest;
};

// One chest's pay: its multiplier of the total bet by the weights.
WinLaw chestLaw(int lines) {
    const auto& weights = pirranoExtras.chestWeights;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    WinLaw law;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const auto win = static_cast<std::size_t>(pirranoExtras.chestMulties[index] * lines);
        law.resize(std::max(law.size(), win + 1), 0.0);
        law[win] += weights[index] / total;
    }
    return law;
}

// The pirates with every row turned upside down: the lines, the columns and
// the chests' neighbourhoods are symmetric under it, so its spins are the
// mirror of the state's.
int flipped(int state) {
    Pirates pirates = piratesOf(state);
    for (int& row : pirates) {
        row = row < 0 ? row : rowCount - 1 - row;
    }
    return stateOf(pirates);
}

}  // namespace

RoundModel pirranoRoundModel(int lines) {
    const PirranoMath& math = pirranoMath();
    const WinLaw chest = chestLaw(lines);
    RoundModel model;
    model.games = math.tables().freeGames;
    model.steps.resize(pirateStates);
    for (int state = 0; state < pirateStates; ++state) {
        const int mirror = flipped(state);
        if (mirror < state) {
            for (RoundModel::Step step : model.steps[mirror]) {
                step.next = flipped(step.next);
                model.steps[state].push_back(step);
            }
            continue;
        }
        SpinContext context;
        context.freeGamesTotal = model.games;
        context.inFreeGames = true;
        context.reelMarks = piratesOf(state);
        const FreeSpinTracker tracker(context.reelMarks, chest);
        for (const auto& [outcome, win] : screenMoments(ScreenLaw(math, context), lines, &tracker)) {
            model.steps[state].push_back({outcome.outcome, outcome.awards, win});
        }
    }
    // An award in the base game sends the awarding ship's pirate onto reel 1.
    model.baseTracker = std::make_shared<ShipTracker>();
    model.starts.resize(rowCount + 1);
    for (int row = 0; row < rowCount; ++row) {
        model.starts[row + 1] = {{stateOf({row, -1, -1, -1}), 1.0}};
    }
    return model;
}

}  // namespace qs

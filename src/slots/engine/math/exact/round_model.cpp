/*
 * Works out the mean and mean square of a whole base spin's win, its free games included, by
 * following chances rather than by simulation. addingRoundModel and mixedRoundModel build the
 * chain of a round; spinMoments reads the base screens, and for those that award runs roundMoments
 * from each start state and joins the two wins. Moments are kept weighted by the chance of their
 * case, not divided by it, so cases merge by plain addition.
 */
#include "slots/engine/math/exact/round_model.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace qs {

namespace {

constexpr double negligible = 1e-18;  // the chance below which a running round is left out

// The rounds that came one way (their chance and the moments of what they
// won) followed by a spin whose outcome has these moments given the state.
WinMoments followedBy(const WinMoments& rounds, const WinMoments& spin) {
    // Two wins of 2 and 3 with chances 0.5 and 0.25 come in as {0.5, 1, 2} and {0.25, 0.75, 2.25}
    // and give {0.125, 0.625, 3.125}, which is 0.125 times 1, 5 and 25.
    return {rounds.chance * spin.chance, rounds.mean * spin.chance + rounds.chance * spin.mean,
            rounds.square * spin.chance + 2 * rounds.mean * spin.mean + rounds.chance * spin.square};
}

WinMoments multiplied(const WinMoments& win, int multiplier) {
    return {win.chance, win.mean * multiplier, win.square * multiplier * multiplier};
}

}  // namespace

// Spin by spin from the start: the rounds still running, by games left and
// state; one that has used its last game adds to the result.
RoundMoments roundMoments(const RoundModel& model, int startState) {
    const auto keyOf = [](int left, int state) { return static_cast<std::uint64_t>(left) << 32 | static_cast<std::uint32_t>(state); };
    std::unordered_map<std::uint64_t, WinMoments> running{{keyOf(model.games, startState), {1, 0, 0}}};
    WinMoments done;
    RoundMoments result;
    while (!running.empty()) {
        std::unordered_map<std::uint64_t, WinMoments> next;
        for (const auto& [key, part] : running) {
            const int left = static_cast<int>(key >> 32);
            for (const RoundModel::Step& step : model.steps[static_cast<std::size_t>(key & 0xFFFFFFFFU)]) {
                // With 15 games an award and 4 left, a plain spin leaves 3, a restarting award 15
                // and an adding one 18. An award on the last game keeps the round running.
                const int after = !step.awards ? left - 1 : model.awardRestarts ? model.games : left - 1 + model.games;
                (after == 0 ? done : next[keyOf(after, step.next)]).add(followedBy(part, step.win));
            }
        }
        // Dropped only after the whole pass, when all the ways into the same games left and state
        // have been summed. What a dropped round had won is missing from mean and square; only its
        // chance is kept.
        std::erase_if(next, [&result](const auto& entry) {
            const bool dropped = entry.second.chance < negligible;
            result.unfinished += dropped ? entry.second.chance : 0.0;
            return dropped;
        });
        running.swap(next);
    }
    result.mean = done.mean;
    result.square = done.square;
    return result;
}

SpinMoments spinMoments(const SlotMath& math, int lines, double percentage, const RoundModel& model) {
    const ScreenLaw base(math, SpinContext{});
    const double drawn = percentage / math.tables().nullSpinDivisor;
    std::unordered_map<int, RoundMoments> rounds;
    SpinMoments result;
    for (const auto& [outcome, screen] : screenMoments(base, lines, model.baseTracker.get())) {
        result.mean += screen.mean;
        result.square += screen.square;
        if (!outcome.awards) {
            continue;
        }
        for (const RoundModel::Start& start : model.starts.at(static_cast<std::size_t>(outcome.outcome))) {
            if (!rounds.contains(start.state)) {
                rounds[start.state] = roundMoments(model, start.state);
            }
            const RoundMoments& round = rounds[start.state];
            // The awarding screen's win and the round it starts are independent given the start.
            result.mean += start.chance * screen.chance * round.mean;
            // The screen's own square is already in the result, so only the cross term and the
            // round's square are added. screen.mean already carries the screen's chance.
            result.square += start.chance * (2 * screen.mean * round.mean + screen.chance * round.square);
            result.unfinished += start.chance * screen.chance * round.unfinished;
        }
    }
    result.mean *= drawn;
    // Scaled once, not by drawn squared: the remaining spins win nothing, which thins the cases
    // without changing the size of a win.
    result.square *= drawn;
    result.unfinished *= drawn;
    return result;
}

RoundModel addingRoundModel(const SlotMath& math, int lines, const SpinContext& first) {
    RoundModel model;
    model.games = math.tables().freeGames;
    model.starts = {{{0, 1.0}}};
    const int multiplier = math.freeSpinMultiplier(*math.newProperties());
    std::vector<std::map<ScreenOutcome, WinMoments>> laws;
    SpinContext context = first;
    for (context.freeGamesTotal = model.games;; context.freeGamesTotal += model.games) {
        laws.push_back(screenMoments(ScreenLaw(math, context), lines));
        SpinContext more = context;
        more.freeGamesTotal += model.games;
        // The last state stands for all higher totals. If totals 10, 20 and 30 draw as A, B, B,
        // two states are made, and an award in the second stays there.
        if (math.screenDraw(context) == math.screenDraw(more)) {
            break;
        }
    }
    const int states = static_cast<int>(laws.size());
    for (int state = 0; state < states; ++state) {
        model.steps.emplace_back();
        for (const auto& [outcome, win] : laws[static_cast<std::size_t>(state)]) {
            const int next = outcome.awards ? std::min(state + 1, states - 1) : state;
            model.steps.back().push_back({next, outcome.awards, multiplied(win, multiplier)});
        }
    }
    return model;
}

RoundModel mixedRoundModel(const std::vector<RoundModel>& models) {
    RoundModel mixed;
    mixed.games = models.front().games;
    mixed.awardRestarts = models.front().awardRestarts;
    mixed.starts.resize(models.front().starts.size());
    const double weight = 1.0 / static_cast<double>(models.size());
    for (const RoundModel& model : models) {
        if (model.games != mixed.games || model.awardRestarts != mixed.awardRestarts || model.baseTracker ||
            model.starts.size() != mixed.starts.size()) {
            throw std::invalid_argument("only rounds alike but for their states mix");
        }
        // States are renumbered past those already copied: after a model of two states, the next
        // one's state 0 becomes 2. Steps never cross models, so the one picked at the start lasts
        // the whole round.
        const int offset = static_cast<int>(mixed.steps.size());
        for (const auto& steps : model.steps) {
            mixed.steps.push_back(steps);
            for (RoundModel::Step& step : mixed.steps.back()) {
                step.next += offset;
            }
        }
        for (std::size_t outcome = 0; outcome < model.starts.size(); ++outcome) {
            for (const RoundModel::Start& start : model.starts[outcome]) {
                mixed.starts[outcome].push_back({start.state + offset, start.chance * weight});
            }
        }
    }
    return mixed;
}

}  // namespace qs

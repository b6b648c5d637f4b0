#pragma once

#include "slots/engine/math/exact/screen_moments.h"

#include <memory>
#include <vector>

namespace qs {

// A free-games round as a chain over what it carries from one free spin to
// the next (the awarded total, a multiplier, figures on the reels, a bonus
// symbol), and how a base spin's outcome starts it: what the exact figures
// of a whole spin need. Money in multiples of the bet per line.
struct RoundModel {
    struct Step {
        int next = 0;         // the state of the next free spin
        bool awards = false;  // this spin awards free games
        WinMoments win;       // of the spins taking this step, their multiplier applied
    };
    struct Start {
        int state = 0;
        double chance = 0;  // given the awarding base outcome
    };

    int games = 0;               // free games an award gives; a round starts with as many
    bool awardRestarts = false;  // an award replaces the games left instead of adding to them
    std::vector<std::vector<Step>> steps;  // by state
    // The base game's screens, split by the tracker's outcome (none: one outcome, 0).
    std::shared_ptr<const ScreenTracker> baseTracker;
    std::vector<std::vector<Start>> starts;  // by base outcome: where an award starts the round
};

// The first two moments of a round's whole win from a state, and the chance
// of the rounds left out: those still running after more spins than any
// round with a chance above 1e-18 reaches.
struct RoundMoments {
    double mean = 0;
    double square = 0;
    double unfinished = 0;
};
RoundMoments roundMoments(const RoundModel& model, int startState);

// The exact moments of a whole base spin (its free games included) and the
// chance the model leaves out, at the payout percentage.
struct SpinMoments {
    double mean = 0;    // multiples of the bet per line
    double square = 0;
    double unfinished = 0;
};
SpinMoments spinMoments(const SlotMath& math, int lines, double percentage, const RoundModel& model);

// The round of a game in which an award only adds games and the draw depends
// only on how many were awarded (scatters that thin as awards add up, or not
// at all): one state per awarded total until the draw stops changing. first
// is the context of the round's first spin but for the awarded total.
RoundModel addingRoundModel(const SlotMath& math, int lines, const SpinContext& first = {});

// The states of several models side by side, a start picking each model with
// its weight: say, one per bonus symbol drawn evenly at the award.
RoundModel mixedRoundModel(const std::vector<RoundModel>& models);

}  // namespace qs

#include "slots/games/pirrano/math/pirrano_exact.h"

#include "slots/engine/math/exact/screen_law.h"
#include "slots/games/pirrano/math/pirrano_math.h"
#include "slots/games/pirrano/math/pirrano_states.h"

#include <map>
#include <memory>

namespace qs {

namespace {

using Pirates = PirateRows;

// The chance that one column holds symbol a at row rowA and b at rowB (the same row: a alone).
double both(const ColumnLaw& column, int rowA, int a, int rowB, int b) {
    double chance = 0;
    for (const ColumnOutcome& outcome : column.outcomes()) {
        if (outcome.rows[rowA] == a && outcome.rows[rowB] == b) {
            chance += outcome.probability;
        }
    }
    return chance;
}

// The mean number of chests opened: every searcher (the ship on reel 0, each
// pirate no shark stands on) opens each chest of the nine cells round him.
double meanChestsOpened(const ScreenLaw& law) {
    const Pirates& pirates = law.context().reelMarks;
    double opened = 0;
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int row = 0; row < rowCount; ++row) {
            if (reel > 0 && pirates[reel - 1] != row) {
                continue;
            }
            // The searcher stands here: the ship, or a pirate not eaten.
            const ReelLaw& own = law.reel(reel);
            for (int reelOffset = -1; reelOffset <= 1; ++reelOffset) {
                for (int rowOffset = -1; rowOffset <= 1; ++rowOffset) {
                    const int chestReel = reel + reelOffset;
                    const int chestRow = row + rowOffset;
                    if (chestReel < 0 || chestReel >= reelCount || chestRow < 0 || chestRow >= rowCount) {
                        continue;
                    }
                    const ReelLaw& target = law.reel(chestReel);
                    if (reel == 0) {
                        opened += reelOffset == 0 ? both(own.column(), row, PirranoMath::bonus, chestRow, PirranoMath::chest)
                                                  : own.at(row, PirranoMath::bonus) * target.at(chestRow, PirranoMath::chest);
                    } else if (reelOffset == 0) {
                        // A chest in the pirate's own column: no shark can be at his cell
                        // then, unless the chest is elsewhere in the column.
                        opened += rowOffset == 0 ? own.at(row, PirranoMath::chest)
                                                 : own.at(chestRow, PirranoMath::chest) -
                                                       both(own.column(), row, PirranoMath::shark, chestRow, PirranoMath::chest);
                    } else {
                        opened += (1 - own.at(row, PirranoMath::shark)) * target.at(chestRow, PirranoMath::chest);
                    }
                }
            }
        }
    }
    return opened;
}

double meanChestMultiplier() {
    const PirranoMath& math = pirranoMath();
    double sum = 0;
    for (const int index : math.chestDistribution()) {
        sum += pirranoExtras.chestMulties[index];
    }
    return sum / static_cast<double>(math.chestDistribution().size());
}

// What decides the next pirates and the award: a ship's row on reel 0 (or
// none), a shark on each of reels 1 to 3 where a pirate stands, an island on
// reel 4. A screen showing just these tells the game's own rules the outcome.
struct Events {
    int shipRow = -1;
    std::array<bool, 3> eaten{};
    bool island = false;
};

Screen screenOf(const Events& events, const Pirates& pirates) {
    Screen screen{};
    if (events.shipRow >= 0) {
        screen[cellOf(0, events.shipRow)] = PirranoMath::bonus;
    }
    for (int reel = 1; reel <= 3; ++reel) {
        if (events.eaten[reel - 1]) {
            screen[cellOf(reel, pirates[reel - 1])] = PirranoMath::shark;
        }
    }
    if (events.island) {
        screen[cellOf(reelCount - 1, 0)] = PirranoMath::bonus;
    }
    return screen;
}

// Every combination of events with its chance under the screen law.
std::vector<std::pair<Events, double>> eventsOf(const ScreenLaw& law) {
    const Pirates& pirates = law.context().reelMarks;
    std::vector<std::pair<Events, double>> all{{Events{}, 1.0}};
    const auto branch = [&all](auto&& split) {
        std::vector<std::pair<Events, double>> more;
        for (const auto& [events, chance] : all) {
            split(events, chance, more);
        }
        all.swap(more);
    };
    branch([&](const Events& events, double chance, auto& more) {
        double none = 1;
        for (int row = 0; row < rowCount; ++row) {
            const double ship = law.reel(0).at(row, PirranoMath::bonus);
            Events with = events;
            with.shipRow = row;
            more.push_back({with, chance * ship});
            none -= ship;
        }
        more.push_back({events, chance * none});
    });
    for (int reel = 1; reel <= 3; ++reel) {
        if (pirates[reel - 1] < 0) {
            continue;
        }
        branch([&](const Events& events, double chance, auto& more) {
            const double shark = law.reel(reel).at(pirates[reel - 1], PirranoMath::shark);
            Events eaten = events;
            eaten.eaten[reel - 1] = true;
            more.push_back({eaten, chance * shark});
            more.push_back({events, chance * (1 - shark)});
        });
    }
    branch([&](const Events& events, double chance, auto& more) {
        const double island = law.reel(reelCount - 1).holding(PirranoMath::bonus);
        Events with = events;
        with.island = true;
        more.push_back({with, chance * island});
        more.push_back({events, chance * (1 - island)});
    });
    return all;
}

}  // namespace

FreeRoundLaw pirranoFreeRound(int lines) {
    const PirranoMath& math = pirranoMath();
    const double chestMultiplier = meanChestMultiplier();
    const int multiplier = math.freeSpinMultiplier(*math.newProperties());
    // A reel's law in free games depends on the pirate on that reel alone
    // (his row is guarded and read as the wild): four laws per reel serve
    // all 256 states.
    SpinContext free;
    free.freeGamesTotal = math.tables().freeGames;
    free.inFreeGames = true;
    std::array<std::array<std::shared_ptr<const ReelLaw>, 4>, reelCount> reelLaws;
    for (int reel = 0; reel < reelCount; ++reel) {
        for (int row = -1; row < rowCount; ++row) {
            SpinContext alone = free;
            if (reel > 0) {
                alone.reelMarks[reel - 1] = row;
            }
            reelLaws[reel][row + 1] = std::make_shared<const ReelLaw>(math, alone, reel);
        }
    }
    FreeGamesChain chain;
    chain.games = math.tables().freeGames;
    chain.start.assign(pirateStates, 0.0);
    chain.reward.assign(pirateStates, 0.0);
    chain.steps.resize(pirateStates);
    for (int state = 0; state < pirateStates; ++state) {
        SpinContext context = free;
        context.reelMarks = piratesOf(state);
        ReelLaws reels{reelLaws[0][0]};
        for (int reel = 1; reel < reelCount; ++reel) {
            reels[reel] = reelLaws[reel][context.reelMarks[reel - 1] + 1];
        }
        const ScreenLaw law(math, context, reels);
        chain.reward[state] = multiplier * law.meanWin(lines) + chestMultiplier * meanChestsOpened(law) * lines;
        std::map<int, FreeGamesChain::Step> steps;
        for (const auto& [events, chance] : eventsOf(law)) {
            const Screen screen = screenOf(events, context.reelMarks);
            const int next = stateOf(PirranoMath::movePirates(context.reelMarks, screen));
            FreeGamesChain::Step& step = steps[next];
            step.next = next;
            (math.awards(screen) ? step.withAward : step.withoutAward) += chance;
        }
        for (const auto& [next, step] : steps) {
            chain.steps[state].push_back(step);
        }
    }
    // The first free spin takes its pirate from the awarding ship.
    const ScreenLaw base(math, SpinContext{});
    const double ships = base.reel(0).holding(PirranoMath::bonus);
    for (int row = 0; row < rowCount; ++row) {
        Events award;
        award.shipRow = row;
        award.island = true;
        const int first = stateOf(PirranoMath::movePirates({-1, -1, -1, -1}, screenOf(award, {-1, -1, -1, -1})));
        chain.start[first] += base.reel(0).at(row, PirranoMath::bonus) / ships;
    }
    FreeRoundLaw round;
    round.meanWin = meanRoundWin(chain);
    chain.reward.assign(pirateStates, 1.0);
    round.meanSpins = [chain] { return meanRoundWin(chain); };
    return round;
}

}  // namespace qs

/*
 * Draws random screens from a game's maths until it has three that pay without awarding and two
 * that award, then adds one null screen. The result is kept per game, so later calls return the
 * same list.
 */
#include "fuzz_play/forced_screens.h"

#include <map>

#include "slots/games/registry/math/slot_games.h"

namespace qs::play {

namespace {

std::vector<Screen> drawForcedScreens(int gameId) {
    const SlotMath& math = *findSlotMath(gameId);
    // Seeded from the game id alone, so the draw repeats in every run.
    RandomSource random(static_cast<std::uint64_t>(gameId) * 7919);
    std::vector<Screen> paying;
    std::vector<Screen> awarding;
    std::vector<Screen> screens;
    // Runs until both groups are full; surplus screens are dropped.
    while (paying.size() < 3 || awarding.size() < 2) {
        const Screen screen = math.getRandomSlots({}, random);
        if (math.awards(screen)) {
            if (awarding.size() < 2) {
                awarding.push_back(screen);
            }
        } else if (math.getWin(screen, 9, {}) > 0 && paying.size() < 3) {
            paying.push_back(screen);
        }
    }
    screens.insert(screens.end(), paying.begin(), paying.end());
    screens.insert(screens.end(), awarding.begin(), awarding.end());
    screens.push_back(math.getRandomNullSlots({}, random));
    return screens;
}

}  // namespace

const std::vector<Screen>& forcedScreens(int gameId) {
    // References handed out stay valid, since adding to a map does not move its entries.
    static std::map<int, std::vector<Screen>> made;
    auto found = made.find(gameId);
    if (found == made.end()) {
        found = made.emplace(gameId, drawForcedScreens(gameId)).first;
    }
    return found->second;
}

}  // namespace qs::play

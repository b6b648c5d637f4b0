#include "slots/engine/math/exact/line_reader.h"

#include "slots/games/registry/math/slot_games.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

// Read one reel at a time, every five-symbol line of every game ends on the
// pay the engine's own evaluation gives it; and a line closes early only when
// no later symbol could change that pay.
TEST(LineReaderTest, AgreesWithTheEnginesEvaluationOnEveryLineOfEveryGame) {
    for (const int id : slotGameIds) {
        const SlotMath& math = *findSlotMath(id);
        const LineReader reader(math.tables());
        const int symbols = math.tables().symbolCount;
        Line line{};
        int lines = 1;
        for (int reel = 0; reel < reelCount; ++reel) {
            lines *= symbols;
        }
        for (int index = 0; index < lines; ++index) {
            int rest = index;
            for (int reel = 0; reel < reelCount; ++reel) {
                line[reel] = rest % symbols;
                rest /= symbols;
            }
            LineState state = reader.start(line[0]);
            int closedAt = state.open ? 0 : 1;
            for (int reel = 1; reel < reelCount && state.open; ++reel) {
                state = reader.next(state, line[reel], reel + 1);
                closedAt = state.open ? 0 : reel + 1;
            }
            ASSERT_EQ(state.best, math.getLineWin(line).pay)
                << "game " << id << " line " << line[0] << line[1] << line[2] << line[3] << line[4];
            if (closedAt > 0 && closedAt < reelCount) {
                // Whatever follows the closing symbol, the pay stays.
                Line other = line;
                for (int reel = closedAt; reel < reelCount; ++reel) {
                    other[reel] = math.tables().wildSlotIndex;
                }
                ASSERT_EQ(math.getLineWin(other).pay, state.best) << "game " << id;
            }
        }
    }
}

}  // namespace
}  // namespace qs

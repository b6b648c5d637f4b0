#include "slots/engine/page/terminal_slot_account.h"

#include "slots/engine/math/slot_round.h"
#include "slots/games/ondavira/ondavira.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/page/slot_page_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs {
namespace {

using test::nullScreen;
using test::threeScatters;
using test::threeZerosOnLine1;

// Each step of a round on the player's account leaves the saved record equal
// to the account's own: the steps that change only the game's pending win (a
// free spin, a doubling) too, although no change of the balance asks for it.
TEST(TerminalSlotAccountTest, EveryStepOfARoundLeavesItsRecordSaved) {
    RandomSource random(3);
    std::vector<std::string> saved;
    Terminal terminal(std::string("5000#20000"), [&](const std::string& record) { saved.push_back(record); },
                      random, slotGameStates());
    SlotGameProperties& state = *terminal.gameProperties(Ondavira::id);
    TerminalSlotAccount account(terminal);
    SlotRound round(ondaviraMath(), state, account);
    const auto expectSaved = [&](const std::string& step) {
        ASSERT_FALSE(saved.empty()) << step;
        EXPECT_EQ(saved.back(), terminal.record()) << step;
    };

    round.spin(random, &threeScatters);
    ASSERT_TRUE(round.freeGameDue());
    expectSaved("the awarding spin");
    const Money balance = terminal.credits();
    round.spin(random, &threeZerosOnLine1);
    ASSERT_EQ(terminal.credits(), balance);
    expectSaved("a winning free spin");
    while (round.freeGameDue()) {
        round.spin(random, &nullScreen);
    }
    round.endFreeGames();
    expectSaved("the end of the free games");
    const Money before = state.paid();
    round.doubleUp(1, random);
    ASSERT_NE(state.paid(), before);
    expectSaved("a doubling");
    round.takeWin();
    expectSaved("the take");
}

}  // namespace
}  // namespace qs

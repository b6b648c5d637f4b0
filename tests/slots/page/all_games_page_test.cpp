#include "slot_page_fixture.h"

#include "account/account_record.h"
#include "client/panel_codes.h"
#include "slots/engine/math/slot_round.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/slot_game_table.h"

namespace qs::test {
namespace {

// Every game of the table on its page, on the manual clock.
class AllGamesPageTest : public SlotPageTest, public testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() {
        SlotPageTest::SetUpTestSuite();
        SlotGameTable::forEach([](auto entry) { decltype(entry)::type::registerArt(*catalogue); });
    }

    void SetUp() override {
        SlotPageTest::SetUp();
        gameId = GetParam();
        SlotGameTable::forEach([this](auto entry) {
            using Game = typename decltype(entry)::type;
            if (Game::id == gameId) {
                registry.registerGame(Game::id, &Game::makePage);
            }
        });
    }

    // A base spin and all that follows it, taking every win and starting
    // every free-games round, until the page is idle again.
    void playRoundOnPage() {
        press(panel::start);
        for (int step = 0; step < 200; ++step) {
            ASSERT_TRUE(advanceUntilWaiting()) << "the page stayed busy";
            switch (page().status()) {
                case idleStatus: return;
                case winPendingStatus:      // take the win
                case freeGamesWonStatus:    // start the free games
                    press(panel::start);
                    break;
                default: FAIL() << "unexpected status " << page().status();
            }
        }
        FAIL() << "the round did not end";
    }

    bool advanceUntilWaiting() {
        for (std::int64_t waited = 0; waited < 120000; waited += 10) {
            advance(10);
            if (page().status() != busyStatus) {
                return true;
            }
        }
        return false;
    }
};

// Every game, played through its page and through the simulator's path
// (SlotRound::playRound on an account of its own) from the same point of the
// same seeded outcome source: each round moves the same money and writes the
// same history entry, so the records, the wins and the entries agree round by
// round.
// Rounds at bet 1 on nine lines from a large balance and a new account's
// bank, until a few free-games rounds have been played (or 1500 rounds).
TEST_P(AllGamesPageTest, ThePageMovesTheMoneyTheSimulatorMoves) {
    start("1000000#20000#0,0,0,-1#0#-1");
    stage.removeChildren();  // on the stage, whose display frames play the page's animations
    stage.addChild(client->display());
    page().controller().setBet(0);
    const SlotMath& math = *findSlotMath(gameId);
    std::unique_ptr<SlotGameProperties> state = math.newProperties();
    state->lines = game().lines;
    state->betPerLine = game().betPerLine;
    PlainSlotAccount account(terminal().credits(), terminal().bank().units());
    SlotRound simulated(math, *state, account);
    RandomSource random = Common::randomSource();  // both go on from here

    int wins = 0;
    int awards = 0;
    int rounds = 0;
    for (; rounds < 1500 && awards < 3 && simulated.canSpin(); ++rounds) {
        const int round = rounds;
        const RoundSummary expected = simulated.playRound(random);
        playRoundOnPage();
        if (HasFatalFailure()) {
            return;
        }
        const std::string record = formatAccountRecord({account.credits(), account.bank(), {}, 0, -1});
        ASSERT_EQ(saved.back(), record) << "round " << round;
        ASSERT_EQ(terminal().record(), record) << "round " << round;
        ASSERT_EQ(game().paid(), expected.taken) << "round " << round;
        // The round wrote the same history entry on either path; only its id and clock differ.
        ASSERT_FALSE(terminal().history.of(gameId).empty());
        GameRound simulatedEntry = state->round;
        const GameRound& pageEntry = *terminal().history.of(gameId).front();
        simulatedEntry.id = pageEntry.id;
        simulatedEntry.time = pageEntry.time;
        ASSERT_EQ(pageEntry, simulatedEntry) << "round " << round;
        ASSERT_EQ(pageEntry.screens.size(), 1u + static_cast<std::size_t>(expected.freeSpins)) << "round " << round;
        wins += expected.taken > 0 ? 1 : 0;
        awards += expected.awarded ? 1 : 0;
    }
    EXPECT_GT(wins, 0) << "no round won: only stakes were compared";
    EXPECT_GT(awards, 0) << "no free games: their money went unchecked";
}

// The info pages, one after the other and back, and a double-up of the first
// win: the parts every game's artwork must have for them are there.
TEST_P(AllGamesPageTest, EveryGameShowsItsInfoPagesAndDoublesUp) {
    start("1000000#20000#0,0,0,-1#0#-1");
    stage.removeChildren();
    stage.addChild(client->display());
    page().controller().setBet(0);
    press(panel::info);
    for (int turn = 0; turn < 10 && page().status() != idleStatus; ++turn) {
        ASSERT_TRUE(advanceUntilWaiting());
        ASSERT_NE(page().currentInfoPageMc(), nullptr);
        press(panel::info);
        advanceUntilWaiting();
    }
    ASSERT_EQ(page().status(), idleStatus);
    for (int step = 0; step < 400 && page().status() != winPendingStatus; ++step) {
        press(panel::start);  // a spin when idle, the free games when won
        ASSERT_TRUE(advanceUntilWaiting());
    }
    ASSERT_EQ(page().status(), winPendingStatus) << "no win to double";
    press(panel::bet);
    ASSERT_TRUE(advanceUntilWaiting());
    ASSERT_EQ(page().status(), gambleStatus);
    ASSERT_NE(page().gamblePanel(), nullptr);
    const Money stake = game().paid();
    press(panel::red);
    ASSERT_TRUE(advanceUntilWaiting());
    EXPECT_TRUE(game().paid() == 2 * stake || game().paid() == 0) << game().paid();
}

INSTANTIATE_TEST_SUITE_P(AllGames, AllGamesPageTest, testing::ValuesIn(slotGameIds),
                         [](const testing::TestParamInfo<int>& info) {
                             return findSlotMath(info.param)->tables().gameWord;
                         });

}  // namespace
}  // namespace qs::test

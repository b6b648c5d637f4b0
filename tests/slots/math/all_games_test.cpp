/*
 * Runs the same checks over the slot games of one table, looked up by id. Some tests draw screens
 * straight from a game's math and compare pays and symbols; others play spins or whole rounds
 * against an account and follow its credits and bank. The tables supply the sizes and rates to
 * expect, and fixed seeds make each run repeatable. A hash over seeded spins, compared with a
 * stored number, catches any shift in what the games decide.
 */
#include "slots/games/registry/math/slot_games.h"

#include "slots/engine/math/slot_round.h"
#include "slots/engine/math/win_actions.h"
#include "slots/math/screen_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>

namespace qs {
namespace {

struct GameCase {
    int gameId;
    std::size_t distributionSize;
};

class AllGamesTest : public testing::TestWithParam<GameCase> {
protected:
    // findSlotMath gives null for an unknown id, so each id in the list of cases below must exist
    // in the table.
    const SlotMath& math() const { return *findSlotMath(GetParam().gameId); }
};

// The word becomes part of the test's name, so it has to be unique among the cases and made of
// characters GoogleTest accepts in a name.
std::string gameName(const testing::TestParamInfo<GameCase>& info) {
    return findSlotMath(info.param.gameId)->tables().gameWord;
}

// This list is written by hand, unlike slotGameIds: a new game gets the TEST_P checks only after a
// line is added here.
INSTANTIATE_TEST_SUITE_P(Games, AllGamesTest,
                         testing::Values(GameCase{1, 355}, GameCase{69, 355}, GameCase{18, 247},
                                         GameCase{17, 145}, GameCase{13, 128}, GameCase{14, 130}),
                         gameName);

TEST(SlotGamesTest, UnknownIdHasNoMath) {
    EXPECT_EQ(findSlotMath(2), nullptr);
    for (const int id : slotGameIds) {
        ASSERT_NE(findSlotMath(id), nullptr);
        EXPECT_EQ(findSlotMath(id)->tables().gameId, id);
    }
}

// Each entry of the table agrees with its math: the same id and word, and
// the state its math makes (which the account holds) is of the entry's own
// class; the account's states come in the table's order.
TEST(SlotGamesTest, EveryEntryAgreesWithItsMath) {
    RandomSource random(3);
    const std::vector<Terminal::GameState> states = slotGameStates();
    // The loop below indexes states by the table's position, so a shorter list has to stop the
    // test first.
    ASSERT_EQ(states.size(), slotGameIds.size());
    std::size_t index = 0;
    SlotGameTable::forEach([&](auto game) {
        using Game = typename decltype(game)::type;
        const SlotTables& tables = Game::math().tables();
        EXPECT_EQ(tables.gameId, Game::id);
        EXPECT_EQ(tables.gameWord, Game::word);
        EXPECT_EQ(states[index].gameId, Game::id);
        const std::unique_ptr<SlotGameProperties> made = states[index].make(random);
        const SlotGameProperties& state = *made;
        // Through a reference to the base class, typeid gives the class of the object itself, so a
        // state made as some other game's class fails here.
        EXPECT_EQ(typeid(state), typeid(typename Game::State)) << Game::word;
        EXPECT_EQ(Game::math().getWin(state.slots, 9, Game::math().spinContext(state)), 0)
            << Game::word << " starts on a screen that pays";
        ++index;
    });
}

TEST_P(AllGamesTest, DistributionHasTheGamesSize) {
    EXPECT_EQ(math().slotsDistribution().size(), GetParam().distributionSize);
    const SlotTables& tables = math().tables();
    int weights = 0;
    for (int symbol = 0; symbol < tables.symbolCount; ++symbol) {
        weights += tables.distributionArray[symbol];
    }
    // Each symbol stands in the distribution as often as its weight says, and bonusSlotAdd
    // accounts for the remaining entries.
    EXPECT_EQ(weights + tables.bonusSlotAdd, static_cast<int>(GetParam().distributionSize));
}

TEST_P(AllGamesTest, ColumnsNeverRepeatASymbol) {
    RandomSource random(21);
    for (int i = 0; i < 5000; ++i) {
        SpinContext context;
        // Taking i by 2 here and by 3 below runs through all six pairs of free games and flag in
        // every six draws.
        context.freeGamesTotal = (i % 2) * math().tables().freeGames;
        ASSERT_TRUE(test::columnsAreDistinct(math().getRandomSlots(context, random, i % 3 == 0)));
    }
}

TEST_P(AllGamesTest, ScreenPayIsTheAnywherePayPlusEveryLine) {
    RandomSource random(25);
    for (int i = 0; i < 5000; ++i) {
        SpinContext context;
        context.freeGamesTotal = (i % 2) * math().tables().freeGames;
        // These are odd values of i, so freeGamesTotal is already set from the table. The marks
        // vary with i: 3 gives {-1, 1, -1, 0} and 7 gives {0, 1, -1, 1}.
        if (i % 4 == 3) {
            context.inFreeGames = true;
            context.reelMarks = {i % 3 - 1, 1, -1, i % 3};
        }
        const Screen screen = math().getRandomSlots(context, random);
        const int lines = 1 + i % 9;
        // The pay is added up from its parts for 1 to 9 lines, so a line counted twice or left out
        // by getWin shows as a difference.
        int expected = math().anywherePay(screen, lines, context);
        for (const LineResult& result : lineResults(math(), screen, lines, context)) {
            expected += result.win.pay;
        }
        ASSERT_EQ(math().getWin(screen, lines, context), expected);
    }
}

TEST_P(AllGamesTest, NegativeBankDrawsTheWholeCapThenANullScreen) {
    auto state = math().newProperties();
    PlainSlotAccount account(0, -0.5);
    // The null spin rate is 1 - payoutPercentage / nullSpinDivisor, as the rate test below
    // expects; with both equal it is zero, and the refusal can come only from the bank.
    account.payoutPercentage = math().tables().nullSpinDivisor;  // no forced null spins
    RandomSource random(22);
    for (int i = 0; i < 5; ++i) {
        const SpinOutcome outcome = math().getScrollingGameResult(*state, account, random);
        // The bank is below zero, so even a screen that pays nothing costs more than it holds.
        // Every candidate is turned down up to the cap, and the state must end with no pay, no
        // free games and no award.
        EXPECT_TRUE(outcome.refused);
        EXPECT_EQ(outcome.candidates, SlotMath::maxCandidates);
        EXPECT_EQ(state->paid(), 0);
        EXPECT_EQ(state->freeGames, 0);
        EXPECT_EQ(math().getWin(state->slots, 9, math().spinContext(*state)), 0);
        EXPECT_FALSE(math().awards(state->slots));
    }
}

TEST_P(AllGamesTest, NullSpinRateMatchesTheDivisor) {
    auto state = math().newProperties();
    // So full a bank keeps refusals out of the count, which is to measure the null spins alone.
    const PlainSlotAccount account(0, 1e15);
    RandomSource random(23);
    constexpr int spins = 100000;
    int nullSpins = 0;
    for (int i = 0; i < spins; ++i) {
        nullSpins += math().getScrollingGameResult(*state, account, random).nullSpin ? 1 : 0;
        // An award must not carry over into the next spin, or some of the samples would be free
        // games instead of ordinary spins.
        math().endFreeGames(*state);
    }
    // About five standard deviations of a rate near 0.3 over 100000 spins.
    const double expected = 1.0 - 95.0 / math().tables().nullSpinDivisor;
    EXPECT_NEAR(static_cast<double>(nullSpins) / spins, expected, 0.0075);
}

TEST_P(AllGamesTest, RoundsTakeWhatTheSpinsPaidAndCloseTheFreeGames) {
    auto state = math().newProperties();
    PlainSlotAccount account(1000000000, 20000);
    // The round works on this very state and account, so the checks below read its effects from
    // them directly.
    SlotRound round(math(), *state, account);
    RandomSource random(24);
    int awards = 0;
    for (int i = 0; i < 20000; ++i) {
        const Money credits = account.credits();
        const double bank = account.bank().units();
        const RoundSummary summary = round.playRound(random);
        ASSERT_EQ(summary.taken, summary.baseWin + summary.freeWin);
        // A round costs 90 credits and each unit taken brings back 10: a win of 5 changes the
        // credits by -90 + 50 = -40.
        ASSERT_EQ(account.credits(), credits - 90 + summary.taken * 10);
        // The bank grows by its share of the stake and shrinks by the same 10 per unit. It is
        // compared with a tolerance because it is kept in floating point.
        ASSERT_NEAR(account.bank().units(), bank + math().bankRaise(90, 95) - summary.taken * 10, 1e-6);
        ASSERT_GE(account.bank().units(), 0.0);  // the bank never pays more than it holds
        ASSERT_EQ(state->freeGames, 0);
        ASSERT_EQ(state->freeGame, 0);
        awards += summary.awarded ? 1 : 0;
    }
    // Without a single award the two free game checks above would pass without having tested
    // anything.
    EXPECT_GT(awards, 0);
}

// Any change in what a game decides changes this hash.
std::uint64_t hashOfSeededRounds(const SlotMath& math) {
    auto state = math.newProperties();
    PlainSlotAccount account(1000000000, 20000);
    SlotRound round(math, *state, account);
    RandomSource random(2024);
    std::uint64_t hash = 1469598103934665603ULL;
    // Each value is mixed in by an exclusive or and a multiplication, so order matters as well as
    // content. The arithmetic is unsigned, where overflow wraps by definition and negative values
    // convert predictably.
    const auto mix = [&hash](std::int64_t value) {
        hash = (hash ^ static_cast<std::uint64_t>(value)) * 1099511628211ULL;
    };
    for (int i = 0; i < 3000; ++i) {
        const SpinOutcome outcome = round.spin(random);
        for (const int symbol : outcome.slots) {
            mix(symbol);
        }
        // The pay and the free games are mixed in before the calls below close the free games or
        // take the win, since those calls change the state.
        mix(state->paid());
        mix(state->freeGames);
        if (round.freeGamesOver()) {
            round.endFreeGames();
        }
        // The win stays open while another free game is due and is taken once none is.
        if (!round.freeGameDue() && state->paid() > 0) {
            round.takeWin();
        }
    }
    // Doubling before the cast keeps half units in the hash: a bank of 12.5 counts as 25 and
    // differs from 12.
    mix(static_cast<std::int64_t>(account.bank().units() * 2));
    return hash;
}

// The harnesses read the table as "ID WORD" lines, in the lobby's order.
TEST(SlotGamesTest, TheTableTextNamesEveryGameInItsOrder) {
    std::istringstream text(gameTableText());
    for (const int id : slotGameIds) {
        int listed = 0;
        std::string word;
        // Reading stops at white space, so a game's word must not contain any.
        ASSERT_TRUE(text >> listed >> word);
        EXPECT_EQ(listed, id);
        EXPECT_EQ(word, findSlotMath(id)->tables().gameWord);
    }
    std::string rest;
    EXPECT_FALSE(text >> rest) << rest;
}

// The golden hash of a game lives with its other test data, in the folder
// named after the game; none when the file is missing or holds no number.
std::optional<std::uint64_t> goldenHashOf(const std::string& gameWord) {
    std::string folder = gameWord;
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // char.
    std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ifstream in(std::string(QS_SOURCE_DIR) + "/tests/slots/games/" + folder + "/golden_hash");
    std::uint64_t hash = 0;
    if (!(in >> hash)) {
        return std::nullopt;
    }
    return hash;
}

// Every game of the table has its golden hash: a new game adds its own file.
TEST(SlotGamesTest, SeededRoundsDecideTheSameAsBefore) {
    for (const int id : slotGameIds) {
        const SlotMath& math = *findSlotMath(id);
        const std::optional<std::uint64_t> golden = goldenHashOf(math.tables().gameWord);
        // The number is read through *golden on the next line, which needs a value. A missing one
        // ends the whole test, so games later in the table are not compared in that run.
        ASSERT_TRUE(golden) << "no golden hash for " << math.tables().gameWord;
        EXPECT_EQ(hashOfSeededRounds(math), *golden) << math.tables().gameWord;
    }
}

}  // namespace
}  // namespace qs

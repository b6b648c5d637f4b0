/*
 * Checks Terminal, which keeps an account's record and the states of its games and hands the
 * record as text to a save function. The tests build it from a stored text, or none for a first
 * start, with a recorder that collects what is written. Changes arrive through apply or directly
 * in a game's state, and a save joins both into one record, folding in wins not yet collected. The
 * list of saved texts therefore shows what was written as well as how often.
 */
#include "account/terminal.h"

#include "account/common.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs {
namespace {

// A game state of a class of its own, as a game with more rules keeps.
class BookState : public SlotGameProperties {
public:
    // Exists only in this class, so reading it through gameState shows that the state kept its own
    // type.
    int bonusSymbol = -1;
};

// Deliberately not in ascending order: a terminal that sorted its games would fail the test of
// their order.
constexpr std::array<int, 6> gameIds{1, 13, 18, 14, 17, 69};

// Six games; game 18 keeps a BookState. Each starting screen shows its game's
// id in the last cell, drawn from nothing.
std::vector<Terminal::GameState> sixGames() {
    std::vector<Terminal::GameState> games;
    for (const int id : gameIds) {
        games.push_back({id, [id](RandomSource&) {
                             // Declared as a pointer to the base so that both branches and the
                             // lambda's return type agree.
                             std::unique_ptr<SlotGameProperties> state;
                             if (id == 18) {
                                 state = std::make_unique<BookState>();
                             } else {
                                 state = std::make_unique<SlotGameProperties>();
                             }
                             state->slots[14] = id;
                             return state;
                         }});
    }
    return games;
}

class TerminalTest : public testing::Test {
protected:
    // The function holds a pointer to the fixture, so a terminal given it must not outlive the
    // test. The terminals here are locals of the test bodies and go first.
    Terminal::SaveFunction recorder() {
        return [this](const std::string& record) { saved.push_back(record); };
    }

    // Every game's win collected, so that only the games a test touches fold.
    static void collectAll(Terminal& terminal) {
        for (const int id : terminal.gameIds()) {
            terminal.gameProperties(id)->isTaken = true;
        }
    }
    // The id must be one of the terminal's games; for another id gameProperties returns null and
    // this would dereference it.
    static SlotGameProperties& game(Terminal& terminal, int id) { return *terminal.gameProperties(id); }

    std::vector<std::string> saved;
    // gtest makes a new fixture for each test, so every test starts from the same sequence.
    RandomSource random{7};
};

TEST_F(TerminalTest, FirstStartHasDefaultsAndSavesNothingWhileBuilding) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    EXPECT_EQ(terminal.credits(), 10000);
    EXPECT_EQ(terminal.bank(), Bank(20000));
    EXPECT_EQ(terminal.percentage, 95);
    EXPECT_EQ(terminal.denomination, 10);
    EXPECT_EQ(terminal.currencyId, 0);
    EXPECT_EQ(terminal.cardsBonusProperties.lastFreeTicketTime(), -1);
    EXPECT_TRUE(saved.empty());
    // Building writes nothing, but the first save always finds something to write, since no record
    // has been written yet.
    terminal.onSave();
    EXPECT_EQ(saved, std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1"});
}

TEST_F(TerminalTest, SavingAnUnchangedRecordWritesItBack) {
    Terminal terminal(std::string("5000#12.5#2,0,1,86400#1#3"), recorder(), random, sixGames());
    EXPECT_EQ(terminal.cardsBonusProperties.goldTicketsCount(), 1);
    EXPECT_EQ(terminal.firstDeposit(), 1);
    // The first save writes even though the record equals the text it was loaded from. Without
    // that write, saved would be empty and back() invalid.
    terminal.onSave();
    EXPECT_EQ(saved.back(), "5000#12.5#2,0,1,86400#1#3");
}

// A unit of a win is worth ten credits, moved from the bank. A win of 50 makes 500 + 500 = 1000
// credits and 900 - 500 = 400 in the bank, but only in the written text: the balances in memory
// stay as they were, so a later save does not count the win twice.
TEST_F(TerminalTest, FoldsUncollectedWinsIntoTheRecordOnly) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    collectAll(terminal);
    game(terminal, 1).isTaken = false;
    game(terminal, 1).setPaid(50);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 9), "1000#400#");
    EXPECT_EQ(terminal.credits(), 500);
    EXPECT_EQ(terminal.bank(), Bank(900));

    // Pending wins of several games are summed: 20 + 30 = 50 gives the same record as the single
    // win of 50 did.
    game(terminal, 69).isTaken = false;
    game(terminal, 69).setPaid(20);
    game(terminal, 1).setPaid(30);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 9), "1000#400#");
}

TEST_F(TerminalTest, ATakenWinIsNotFolded) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    // A state starts out as taken, so setting a win without clearing isTaken leaves nothing to
    // fold.
    game(terminal, 17).setPaid(50);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 8), "500#900#");
}

TEST_F(TerminalTest, AChangeOfNothingWritesNothingNew) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    // The result tells whether a record was written: 10000 - 90 = 9910 is new, while the empty
    // change yields the same text again and returns false.
    EXPECT_TRUE(terminal.apply({.money = {.credits = -90}}));
    EXPECT_FALSE(terminal.apply({}));
    EXPECT_EQ(saved, std::vector<std::string>{"9910#20000#0,0,0,-1#0#-1"});
}

TEST_F(TerminalTest, CreditsPassThe32BitLimitExactly) {
    // A bank of 1e15 must be written in plain digits, without an exponent. The credits double to
    // 4294966000, beyond the 2147483647 that a signed 32-bit number holds.
    Terminal terminal(std::string("2147483000#1e15"), recorder(), random, sixGames());
    terminal.apply({.money = {.credits = 2147483000}});
    EXPECT_EQ(terminal.credits(), 4294966000);
    EXPECT_EQ(saved.back(), "4294966000#1000000000000000#0,0,0,-1#0#-1");
    terminal.apply({.money = {.credits = -4294966000}});
    EXPECT_EQ(terminal.credits(), 0);
}

// An outcome the account cannot take whole changes nothing at all.
TEST_F(TerminalTest, AChangeThatCannotBeAppliedWholeChangesNothing) {
    struct Case {
        const char* what;
        AccountChange change;
        // "overflow" expects std::overflow_error; every other word is taken to mean
        // std::invalid_argument.
        const char* thrown;  // the exception's kind
    };
    // The cases start from 10 credits and one ticket of the first kind. Each of the first two
    // pairs a part that would fit, 5 for the bank or 500 credits, with one that cannot be applied,
    // so applying the parts one after another without checking first would show. In the third, one
    // held ticket plus the largest int no longer fits an int.
    const Case cases[] = {
        {"a sum past 64 bits", {.money = {.credits = std::numeric_limits<Money>::max(), .bank = 5}}, "overflow"},
        {"a ticket spent that is not held", {.money = {.credits = 500}, .tickets = {0, -1, 0}}, "invalid"},
        {"more tickets than an int holds", {.tickets = {std::numeric_limits<int>::max(), 0, 0}}, "invalid"},
    };
    for (const Case& c : cases) {
        // A new terminal for each case, so that a change left behind by one cannot affect the
        // next.
        Terminal terminal(std::string("10#100#1,0,0,-1"), recorder(), random, sixGames());
        if (std::string(c.thrown) == "overflow") {
            EXPECT_THROW(terminal.apply(c.change), std::overflow_error) << c.what;
        } else {
            EXPECT_THROW(terminal.apply(c.change), std::invalid_argument) << c.what;
        }
        // record() gives the current text without saving it, which is why saved can still be
        // expected empty afterwards.
        EXPECT_EQ(terminal.record(), "10#100#1,0,0,-1#0#-1") << c.what;
        EXPECT_TRUE(saved.empty()) << c.what;
    }
}

// Everything an outcome changes is in the one record its apply writes.
TEST_F(TerminalTest, AnOutcomeIsAppliedWholeAndSavedOnce) {
    Terminal terminal(std::string("500#900#2,0,1,86400#0#3"), recorder(), random, sixGames());
    int depositCalls = 0;
    terminal.firstDepositChanged = [&] { ++depositCalls; };
    // Money and tickets are added: 500 + 250 = 750, 900 - 12.5 = 887.5, and 2,0,1 with -1,1,0
    // gives 1,1,1. The ticket time and the all-in counter replace the old values, so 86400 becomes
    // 90000 and 3 becomes 0.
    const AccountChange change{.money = {.credits = 250, .bank = -12.5},
                               .tickets = {-1, 1, 0},
                               .freeTicketTime = 90000,
                               .firstDeposit = true,
                               .allinCounter = 0};
    EXPECT_TRUE(terminal.apply(change));
    EXPECT_EQ(saved, std::vector<std::string>{"750#887.5#1,1,1,90000#1#0"});
    EXPECT_EQ(depositCalls, 1);
    terminal.apply({.firstDeposit = true});
    EXPECT_EQ(depositCalls, 1) << "the flag was already set";
    EXPECT_EQ(terminal.allinCounter(), 0);
    EXPECT_EQ(terminal.cardsBonusProperties.lastFreeTicketTime(), 90000);
}

TEST_F(TerminalTest, FoldPassesThe32BitLimitExactly) {
    Terminal terminal(std::string("2147483000#0"), recorder(), random, sixGames());
    collectAll(terminal);
    game(terminal, 13).isTaken = false;
    game(terminal, 13).setPaid(1000);
    terminal.onSave();
    // The win of 1000 moves 10000, giving 2147483000 + 10000 = 2147493000. A fold is not limited
    // by what the bank holds: from 0 it goes to -10000.
    EXPECT_EQ(saved.back().substr(0, 17), "2147493000#-10000");
}

// Saves are asked for after every change; only a changed record is written.
TEST_F(TerminalTest, WritesTheRecordOnlyWhenItChanges) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    terminal.onSave();
    terminal.onSave();
    // apply saves by itself, so the bank's 20000 - 19900 = 100 is written without another onSave.
    terminal.apply({.money = {.bank = -19900}});
    EXPECT_EQ(saved, (std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1", "10000#100#0,0,0,-1#0#-1"}));
}

// A taken win of 4, then a new spin that wins 4 again: the same pending win
// as the last one is still written, now folded in.
TEST_F(TerminalTest, AnEqualWinThatBecomesPendingIsWritten) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    collectAll(terminal);
    game(terminal, 1).setPaid(4);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 8), "500#900#");
    // The win's size stays 4 and only isTaken differs. A check that compared wins alone would skip
    // this save; comparing the whole record finds 500 + 40 = 540 and 900 - 40 = 860.
    game(terminal, 1).isTaken = false;
    game(terminal, 1).setPaid(4);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 8), "540#860#");
}

// A step of several changes writes one record, when its saves are released.
TEST_F(TerminalTest, HeldSavesAreWrittenOnceAtTheRelease) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    collectAll(terminal);
    terminal.holdSaves();
    // Returns false because nothing is written while saves are held, yet the change itself has
    // taken effect.
    EXPECT_FALSE(terminal.apply({.money = {.credits = -90, .bank = 85.5}}));
    game(terminal, 1).isTaken = false;
    game(terminal, 1).setPaid(30);
    EXPECT_TRUE(saved.empty());
    // The record is put together at the release and so includes the win set after apply: 500 - 90
    // + 300 = 710 and 900 + 85.5 - 300 = 685.5.
    terminal.releaseSaves();
    EXPECT_EQ(saved, std::vector<std::string>{"710#685.5#0,0,0,-1#0#-1"});
    terminal.holdSaves();
    terminal.releaseSaves();
    EXPECT_EQ(saved.size(), 1u) << "nothing asked for a save";
}

TEST_F(TerminalTest, AFreeTicketPeriodStartsAtTheTimeGiven) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    // -1 is already the default, so this changes nothing, but as the first save it is written all
    // the same.
    terminal.apply({.freeTicketTime = -1});
    terminal.apply({.freeTicketTime = 1700000000});
    EXPECT_EQ(saved, (std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1", "10000#20000#0,0,0,1700000000#0#-1"}));
}

TEST_F(TerminalTest, HoldsTheStatesItsGamesMakeInTheirOrder) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    EXPECT_EQ(terminal.gameIds(), std::vector<int>(gameIds.begin(), gameIds.end()));
    for (const int id : gameIds) {
        const SlotGameProperties& state = game(terminal, id);
        // The id in the last cell proves that each state came from its own game's function and was
        // not mixed up with another.
        EXPECT_EQ(state.slots[14], id);
        EXPECT_EQ(state.paid(), 0);
        EXPECT_TRUE(state.isTaken);
        for (const int icon : state.gambleIcons) {
            EXPECT_TRUE(icon >= 0 && icon <= 3);
        }
    }
    // gameState throws for a state of another class as well as for an unknown game, while
    // gameProperties answers an unknown id with null.
    EXPECT_EQ(terminal.gameState<BookState>(18).bonusSymbol, -1);
    EXPECT_THROW(terminal.gameState<BookState>(1), std::logic_error) << "game 1 keeps no BookState";
    EXPECT_THROW(terminal.gameState<BookState>(2), std::logic_error) << "no game 2";
    EXPECT_EQ(terminal.gameProperties(2), nullptr);
}

TEST_F(TerminalTest, RefusesTwoStatesForOneGame) {
    std::vector<Terminal::GameState> games = sixGames();
    // Repeats game 1. An id must name exactly one state, so the constructor refuses the whole
    // list.
    games.push_back(games.front());
    EXPECT_THROW(Terminal(std::nullopt, recorder(), random, games), std::invalid_argument);
}

// The starting gamble histories and screens come from the source the account
// is given and from nothing else: the same source gives the same account.
TEST_F(TerminalTest, DrawsOnlyFromTheSourceItIsGiven) {
    // Unlike those of sixGames, these states draw from the source they are handed, so the screens
    // depend on it too.
    std::vector<Terminal::GameState> games;
    for (const int id : gameIds) {
        games.push_back({id, [](RandomSource& from) {
                             auto state = std::make_unique<SlotGameProperties>();
                             state->slots[0] = from.randRange(0, 9);
                             return state;
                         }});
    }
    // Two sources with one seed, not one shared source: building the first terminal advances its
    // source, and the second would then start elsewhere in the sequence.
    RandomSource first(31);
    RandomSource second(31);
    RandomSource application = Common::randomSource();
    Terminal one(std::nullopt, recorder(), first, games);
    Terminal two(std::nullopt, recorder(), second, games);
    EXPECT_EQ(one.gambleBonusProperties.gambleIcons, two.gambleBonusProperties.gambleIcons);
    for (const int id : gameIds) {
        EXPECT_EQ(game(one, id).gambleIcons, game(two, id).gambleIcons) << id;
        EXPECT_EQ(game(one, id).slots, game(two, id).slots) << id;
    }
    // Equal next values show that both terminals also used up the same number of draws.
    EXPECT_EQ(first.rand(), second.rand());
    EXPECT_EQ(Common::randomSource().rand(), application.rand()) << "the application's source was drawn from";
}

}  // namespace
}  // namespace qs

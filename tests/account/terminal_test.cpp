/*
 * Builds accounts from a saved record or from nothing and checks what they write back through a
 * save callback. The record joins its fields with '#': credits, maxWin, a comma list with ticket
 * counts and the free ticket time, the first deposit, and one more number. On a save, wins not yet
 * taken are added to the written credits and subtracted from the written maxWin, while the live
 * account stays as it was. The fixture gathers the records in saved and the tests compare them as
 * text, so field order and number format are checked too.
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
    int bonusSymbol = -1;
};

// The order matters: gameIds() has to give the ids back in just this order, which is not a sorted
// one.
constexpr std::array<int, 6> gameIds{1, 13, 18, 14, 17, 69};

// Six games; game 18 keeps a BookState. Each starting screen shows its game's
// id in the last cell, drawn from nothing.
std::vector<Terminal::GameState> sixGames() {
    std::vector<Terminal::GameState> games;
    for (const int id : gameIds) {
        games.push_back({id, [id](RandomSource&) {
                             // Held as the base class in both branches, so that the lambda has a
                             // single return type.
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
    // The callback writes into this fixture, so a Terminal made with it must not outlive the test.
    Terminal::SaveFunction recorder() {
        return [this](const std::string& record) { saved.push_back(record); };
    }

    // Every game's win collected, so that only the games a test touches fold.
    static void collectAll(Terminal& terminal) {
        for (const int id : terminal.gameIds()) {
            terminal.gameProperties(id)->isTaken = true;
        }
    }
    // gameProperties() gives nullptr for an id the account does not hold, so pass only ids out of
    // gameIds.
    static SlotGameProperties& game(Terminal& terminal, int id) { return *terminal.gameProperties(id); }

    std::vector<std::string> saved;
    RandomSource random{7};
};

TEST_F(TerminalTest, FirstStartHasDefaultsAndSavesNothingWhileBuilding) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    EXPECT_EQ(terminal.credits(), 10000);
    EXPECT_EQ(terminal.maxWin, 20000);
    EXPECT_EQ(terminal.percentage, 95);
    EXPECT_EQ(terminal.denomination, 10);
    EXPECT_EQ(terminal.currencyId, 0);
    EXPECT_EQ(terminal.cardsBonusProperties.lastFreeTicketTime(), -1);
    EXPECT_TRUE(saved.empty());
    terminal.onSave();
    EXPECT_EQ(saved, std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1"});
}

TEST_F(TerminalTest, SavingAnUnchangedRecordWritesItBack) {
    Terminal terminal(std::string("5000#12.5#2,0,1,86400#1#3"), recorder(), random, sixGames());
    EXPECT_EQ(terminal.cardsBonusProperties.goldTicketsCount, 1);
    EXPECT_EQ(terminal.firstDeposit(), 1);
    // This first save is written although it equals the record that was loaded: a record counts as
    // unchanged against the last one written, not against the one read.
    terminal.onSave();
    EXPECT_EQ(saved.back(), "5000#12.5#2,0,1,86400#1#3");
}

TEST_F(TerminalTest, FoldsUncollectedWinsIntoTheRecordOnly) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    collectAll(terminal);
    game(terminal, 1).isTaken = false;
    // A pending win counts times the denomination of 10, so 50 x 10 = 500 moves: 500 + 500 = 1000
    // credits and 900 - 500 = 400 for maxWin.
    game(terminal, 1).setPaid(50);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 9), "1000#400#");
    // If the live values moved too, the next save would fold the same win a second time.
    EXPECT_EQ(terminal.credits(), 500);
    EXPECT_EQ(terminal.maxWin, 900);

    // Now two games are pending and their wins add up: (20 + 30) x 10 is again 500.
    game(terminal, 69).isTaken = false;
    game(terminal, 69).setPaid(20);
    game(terminal, 1).setPaid(30);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 9), "1000#400#");
}

TEST_F(TerminalTest, ATakenWinIsNotFolded) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    // isTaken is true from the start, so this win counts as collected already.
    game(terminal, 17).setPaid(50);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 8), "500#900#");
}

TEST_F(TerminalTest, SettingTheSameCreditsWritesNothing) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    // An equal amount asks for no save at all. Had it asked, a record would be here, since none
    // has been written before.
    terminal.setCredits(10000);
    EXPECT_TRUE(saved.empty());
    terminal.setCredits(9910);
    EXPECT_EQ(saved, std::vector<std::string>{"9910#20000#0,0,0,-1#0#-1"});
}

TEST_F(TerminalTest, CreditsPassThe32BitLimitExactly) {
    // 2147483000 fits in a signed 32-bit integer and twice that does not, so a narrower sum would
    // wrap. The maxWin of 1e15 is written out in plain digits.
    Terminal terminal(std::string("2147483000#1e15"), recorder(), random, sixGames());
    terminal.addCredits(2147483000);
    EXPECT_EQ(terminal.credits(), 4294966000);
    EXPECT_EQ(saved.back(), "4294966000#1000000000000000#0,0,0,-1#0#-1");
    terminal.addCredits(-4294966000);
    EXPECT_EQ(terminal.credits(), 0);
}

TEST_F(TerminalTest, ASumPast64BitsIsRefusedAndChangesNothing) {
    Terminal terminal(std::string("10"), recorder(), random, sixGames());
    // The throw has to come before anything is stored, or a wrapped sum would reach the saved
    // account.
    EXPECT_THROW(terminal.addCredits(std::numeric_limits<Money>::max()), std::overflow_error);
    EXPECT_EQ(terminal.credits(), 10);
    EXPECT_TRUE(saved.empty());
}

TEST_F(TerminalTest, FoldPassesThe32BitLimitExactly) {
    Terminal terminal(std::string("2147483000#0"), recorder(), random, sixGames());
    collectAll(terminal);
    game(terminal, 13).isTaken = false;
    // 1000 x 10 = 10000 takes the credits past 2147483647. maxWin starts at 0 and goes below zero
    // instead of stopping there.
    game(terminal, 13).setPaid(1000);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 17), "2147493000#-10000");
}

// Saves are asked for after every change; only a changed record is written.
TEST_F(TerminalTest, WritesTheRecordOnlyWhenItChanges) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    terminal.onSave();
    terminal.onSave();
    terminal.maxWin = 100;
    terminal.onSave();
    // The second onSave() added no record; the third did, because maxWin had changed by then.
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
    game(terminal, 1).isTaken = false;
    // The amount is 4 both times, so comparing wins alone would miss the change. The record
    // differs: 500 + 40 and 900 - 40.
    game(terminal, 1).setPaid(4);
    terminal.onSave();
    EXPECT_EQ(saved.back().substr(0, 8), "540#860#");
}

// A step of several changes writes one record, when its saves are released.
TEST_F(TerminalTest, HeldSavesAreWrittenOnceAtTheRelease) {
    Terminal terminal(std::string("500#900"), recorder(), random, sixGames());
    collectAll(terminal);
    terminal.holdSaves();
    // Without the hold this call would write a record at once, with the other changes still to
    // come.
    terminal.setCredits(410);
    terminal.maxWin = 985.5;
    game(terminal, 1).isTaken = false;
    game(terminal, 1).setPaid(30);
    EXPECT_TRUE(saved.empty());
    terminal.releaseSaves();
    // The record is made from the values at the release: 410 + 30 x 10 = 710 and 985.5 - 300 =
    // 685.5.
    EXPECT_EQ(saved, std::vector<std::string>{"710#685.5#0,0,0,-1#0#-1"});
    terminal.holdSaves();
    terminal.releaseSaves();
    EXPECT_EQ(saved.size(), 1u) << "nothing asked for a save";
}

TEST_F(TerminalTest, FirstDepositCallsItsHookWithoutSaving) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    int calls = 0;
    terminal.firstDepositChanged = [&] { ++calls; };
    // The starting value is 0 already, so only the next call is a change and the hook runs once.
    terminal.setFirstDeposit(0);
    terminal.setFirstDeposit(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(saved.empty());
}

TEST_F(TerminalTest, FreeTicketTimeAlwaysSaves) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    // -1 is the value it has already, yet a record is written, unlike setCredits() with an equal
    // amount.
    terminal.cardsBonusProperties.setLastFreeTicketTime(-1);
    terminal.cardsBonusProperties.setLastFreeTicketTime(1700000000);
    EXPECT_EQ(saved, (std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1", "10000#20000#0,0,0,1700000000#0#-1"}));
}

TEST_F(TerminalTest, HoldsTheStatesItsGamesMakeInTheirOrder) {
    Terminal terminal(std::nullopt, recorder(), random, sixGames());
    EXPECT_EQ(terminal.gameIds(), std::vector<int>(gameIds.begin(), gameIds.end()));
    for (const int id : gameIds) {
        const SlotGameProperties& state = game(terminal, id);
        EXPECT_EQ(state.slots[14], id);
        EXPECT_EQ(state.paid(), 0);
        EXPECT_TRUE(state.isTaken);
        for (const int icon : state.gambleIcons) {
            EXPECT_TRUE(icon >= 0 && icon <= 3);
        }
    }
    // gameState() checks the class as well as the id. A wrong class and an id that is not held
    // both throw, while gameProperties() reports the missing id with nullptr.
    EXPECT_EQ(terminal.gameState<BookState>(18).bonusSymbol, -1);
    EXPECT_THROW(terminal.gameState<BookState>(1), std::logic_error) << "game 1 keeps no BookState";
    EXPECT_THROW(terminal.gameState<BookState>(2), std::logic_error) << "no game 2";
    EXPECT_EQ(terminal.gameProperties(2), nullptr);
}

TEST_F(TerminalTest, RefusesTwoStatesForOneGame) {
    std::vector<Terminal::GameState> games = sixGames();
    games.push_back(games.front());
    // Refused at construction, since a lookup by id could reach only one of the two states.
    EXPECT_THROW(Terminal(std::nullopt, recorder(), random, games), std::invalid_argument);
}

// The starting gamble histories and screens come from the source the account
// is given and from nothing else: the same source gives the same account.
TEST_F(TerminalTest, DrawsOnlyFromTheSourceItIsGiven) {
    std::vector<Terminal::GameState> games;
    for (const int id : gameIds) {
        games.push_back({id, [](RandomSource& from) {
                             auto state = std::make_unique<SlotGameProperties>();
                             // Unlike the makers in sixGames(), these draw, so the screens take
                             // part in the comparison.
                             state->slots[0] = from.randRange(0, 9);
                             return state;
                         }});
    }
    RandomSource first(31);
    RandomSource second(31);
    // A copy of the application's source from before the accounts are built. Equal next values at
    // the end show that nothing was drawn from the shared one in between.
    RandomSource application = Common::randomSource();
    Terminal one(std::nullopt, recorder(), first, games);
    Terminal two(std::nullopt, recorder(), second, games);
    EXPECT_EQ(one.gambleBonusProperties.gambleIcons, two.gambleBonusProperties.gambleIcons);
    for (const int id : gameIds) {
        EXPECT_EQ(game(one, id).gambleIcons, game(two, id).gambleIcons) << id;
        EXPECT_EQ(game(one, id).slots, game(two, id).slots) << id;
    }
    // Equal next values mean that both accounts left their source at the same point, not only that
    // they show the same icons.
    EXPECT_EQ(first.rand(), second.rand());
    EXPECT_EQ(Common::randomSource().rand(), application.rand()) << "the application's source was drawn from";
}

}  // namespace
}  // namespace qs

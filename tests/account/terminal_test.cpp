#include "account/terminal.h"

#include "account/common.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace qs {
namespace {

class TerminalTest : public testing::Test {
protected:
    Terminal::SaveFunction recorder() {
        return [this](const std::string& record) { saved.push_back(record); };
    }

    // Every game's win collected, so that only the games a test touches fold.
    static void collectAll(Terminal& terminal) {
        for (const int id : Terminal::gameIds) {
            terminal.gameProperties(id)->isTaken = true;
        }
    }

    std::vector<std::string> saved;
    RandomSource random{7};
};

TEST_F(TerminalTest, FirstStartHasDefaultsAndSavesNothingWhileBuilding) {
    Terminal terminal(std::nullopt, recorder(), random);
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
    Terminal terminal(std::string("5000#12.5#2,0,1,86400#1#3"), recorder(), random);
    EXPECT_EQ(terminal.cardsBonusProperties.goldTicketsCount, 1);
    EXPECT_EQ(terminal.firstDeposit(), 1);
    terminal.onSave();
    EXPECT_EQ(saved.back(), "5000#12.5#2,0,1,86400#1#3");
}

TEST_F(TerminalTest, FoldsUncollectedWinsIntoTheRecordOnly) {
    Terminal terminal(std::string("500#900"), recorder(), random);
    collectAll(terminal);
    terminal.ondaviraProperties.isTaken = false;
    terminal.ondaviraProperties.setPaid(50);
    EXPECT_EQ(saved.back().substr(0, 9), "1000#400#");
    EXPECT_EQ(terminal.credits(), 500);
    EXPECT_EQ(terminal.maxWin, 900);

    terminal.regaluneProperties.isTaken = false;
    terminal.regaluneProperties.setPaid(20);
    terminal.ondaviraProperties.setPaid(30);
    EXPECT_EQ(saved.back().substr(0, 9), "1000#400#");
}

TEST_F(TerminalTest, ATakenWinIsNotFolded) {
    Terminal terminal(std::string("500#900"), recorder(), random);
    terminal.pirranoProperties.setPaid(50);
    EXPECT_EQ(saved.back().substr(0, 8), "500#900#");
}

TEST_F(TerminalTest, SettingTheSameCreditsWritesNothing) {
    Terminal terminal(std::nullopt, recorder(), random);
    terminal.setCredits(10000);
    EXPECT_TRUE(saved.empty());
    terminal.setCredits(9910);
    EXPECT_EQ(saved, std::vector<std::string>{"9910#20000#0,0,0,-1#0#-1"});
}

TEST_F(TerminalTest, CreditsPassThe32BitLimitExactly) {
    Terminal terminal(std::string("2147483000#1e15"), recorder(), random);
    terminal.addCredits(2147483000);
    EXPECT_EQ(terminal.credits(), 4294966000);
    EXPECT_EQ(saved.back(), "4294966000#1000000000000000#0,0,0,-1#0#-1");
    terminal.addCredits(-4294966000);
    EXPECT_EQ(terminal.credits(), 0);
}

TEST_F(TerminalTest, ASumPast64BitsIsRefusedAndChangesNothing) {
    Terminal terminal(std::string("10"), recorder(), random);
    EXPECT_THROW(terminal.addCredits(std::numeric_limits<Money>::max()), std::overflow_error);
    EXPECT_EQ(terminal.credits(), 10);
    EXPECT_TRUE(saved.empty());
}

TEST_F(TerminalTest, FoldPassesThe32BitLimitExactly) {
    Terminal terminal(std::string("2147483000#0"), recorder(), random);
    collectAll(terminal);
    terminal.nautaroProperties.isTaken = false;
    terminal.nautaroProperties.setPaid(1000);
    EXPECT_EQ(saved.back().substr(0, 17), "2147493000#-10000");
}

// Saves are asked for after every change; only a changed record is written.
TEST_F(TerminalTest, WritesTheRecordOnlyWhenItChanges) {
    Terminal terminal(std::nullopt, recorder(), random);
    terminal.onSave();
    terminal.onSave();
    terminal.maxWin = 100;
    terminal.onSave();
    EXPECT_EQ(saved, (std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1", "10000#100#0,0,0,-1#0#-1"}));
}

// A taken win of 4, then a new spin that wins 4 again: assigning the same
// value still writes the record, now with the win pending.
TEST_F(TerminalTest, AnEqualWinThatBecomesPendingIsWritten) {
    Terminal terminal(std::string("500#900"), recorder(), random);
    collectAll(terminal);
    terminal.ondaviraProperties.setPaid(4);
    EXPECT_EQ(saved.back().substr(0, 8), "500#900#");
    terminal.ondaviraProperties.isTaken = false;
    terminal.ondaviraProperties.setPaid(4);
    EXPECT_EQ(saved.back().substr(0, 8), "540#860#");
}

TEST_F(TerminalTest, FirstDepositCallsItsHookWithoutSaving) {
    Terminal terminal(std::nullopt, recorder(), random);
    int calls = 0;
    terminal.firstDepositChanged = [&] { ++calls; };
    terminal.setFirstDeposit(0);
    terminal.setFirstDeposit(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(saved.empty());
}

TEST_F(TerminalTest, FreeTicketTimeAlwaysSaves) {
    Terminal terminal(std::nullopt, recorder(), random);
    terminal.cardsBonusProperties.setLastFreeTicketTime(-1);
    terminal.cardsBonusProperties.setLastFreeTicketTime(1700000000);
    EXPECT_EQ(saved, (std::vector<std::string>{"10000#20000#0,0,0,-1#0#-1", "10000#20000#0,0,0,1700000000#0#-1"}));
}

TEST_F(TerminalTest, GameStatesStartFreshWithTheirNullScreens) {
    Terminal terminal(std::nullopt, recorder(), random, [](int gameId, RandomSource&) {
        Screen screen{};
        screen.fill(gameId);
        return screen;
    });
    for (const int id : Terminal::gameIds) {
        const SlotGameProperties& game = *terminal.gameProperties(id);
        EXPECT_EQ(game.slots[14], id);
        EXPECT_EQ(game.paid(), 0);
        EXPECT_TRUE(game.isTaken);
        for (const int icon : game.gambleIcons) {
            EXPECT_TRUE(icon >= 0 && icon <= 3);
        }
    }
    EXPECT_EQ(terminal.gameProperties(18), &terminal.tombalethProperties);
    EXPECT_EQ(terminal.gameProperties(17), &terminal.pirranoProperties);
    EXPECT_EQ(terminal.gameProperties(2), nullptr);
}

// The starting gamble histories and screens come from the source the account
// is given and from nothing else: the same source gives the same account.
TEST_F(TerminalTest, DrawsOnlyFromTheSourceItIsGiven) {
    auto screenOf = [](int, RandomSource& from) {
        Screen screen{};
        screen[0] = from.randRange(0, 9);
        return screen;
    };
    RandomSource first(31);
    RandomSource second(31);
    RandomSource application = Common::randomSource();
    Terminal one(std::nullopt, recorder(), first, screenOf);
    Terminal two(std::nullopt, recorder(), second, screenOf);
    EXPECT_EQ(one.gambleBonusProperties.gambleIcons, two.gambleBonusProperties.gambleIcons);
    for (const int id : Terminal::gameIds) {
        EXPECT_EQ(one.gameProperties(id)->gambleIcons, two.gameProperties(id)->gambleIcons) << id;
        EXPECT_EQ(one.gameProperties(id)->slots, two.gameProperties(id)->slots) << id;
    }
    EXPECT_EQ(first.rand(), second.rand());
    EXPECT_EQ(Common::randomSource().rand(), application.rand()) << "the application's source was drawn from";
}

}  // namespace
}  // namespace qs

#include "slot_page_fixture.h"

// The bet a game opens with: the initial rule for the balance, or with KEEP
// MY BET the lines and bet it was left at, where the balance covers them;
// and the game noted as the one last played.

namespace qs::test {
namespace {

class RememberedBetTest : public SlotPageTest {
protected:
    void keepBets(bool on, std::map<int, KeptBet> kept = {}) {
        PlayerSettings settings = client->playerSettings();
        settings.keepBet = on;
        if (!kept.empty()) {
            settings.keptBets = std::move(kept);
        }
        client->changeSettings(settings);
    }
    const std::map<int, KeptBet>& kept() const { return client->playerSettings().keptBets; }
};

// 197,108 credits: the initial rule opens at 300 a line whatever was chosen before.
TEST_F(RememberedBetTest, WithoutKeepMyBetEveryOpeningTakesTheInitialBet) {
    start("1971080#20000#0,0,0,-1#0#-1");
    EXPECT_EQ(game().betPerLine, 300);
    EXPECT_EQ(client->playerSettings().lastGame, 1);
    page().controller().setBet(0);
    page().controller().setLines(3);
    EXPECT_TRUE(kept().empty()) << "nothing is kept while the switch is off";
    reopenGame();
    EXPECT_EQ(game().betPerLine, 300);
}

TEST_F(RememberedBetTest, KeepMyBetOpensWithTheLinesAndBetTheGameWasLeftAt) {
    start("1971080#20000#0,0,0,-1#0#-1");
    keepBets(true);
    page().controller().setBet(0);
    page().controller().setLines(3);
    EXPECT_EQ(kept().at(1), (KeptBet{3, 1}));
    reopenGame();
    EXPECT_EQ(game().lines, 3);
    EXPECT_EQ(game().betPerLine, 1);
    EXPECT_EQ(text("bet_line_txt"), "1");
    EXPECT_EQ(text("lines_bet_txt"), "3");
}

// The switch turned on after the bet was chosen: the bet is kept at the next spin.
TEST_F(RememberedBetTest, ABetChosenBeforeTheSwitchIsKeptAtTheNextSpin) {
    start();
    page().controller().setBet(2);
    keepBets(true);
    EXPECT_TRUE(kept().empty());
    press(7);
    EXPECT_EQ(kept().at(1), (KeptBet{9, 3}));
}

// 9 lines at 300 cost 27,000 credits: with 1,000 the initial rule decides.
TEST_F(RememberedBetTest, AKeptBetTheBalanceNoLongerCoversFallsBackToTheInitialRule) {
    start();
    keepBets(true, {{1, {9, 300}}});
    reopenGame();
    EXPECT_EQ(game().betPerLine, Common::initQuillonBet(1000.0, 9));
    keepBets(true, {{1, {5, 20}}});
    reopenGame();
    EXPECT_EQ(game().lines, 5);
    EXPECT_EQ(game().betPerLine, 20);
}

}  // namespace
}  // namespace qs::test

/*
 * Plays free games, the info pages and the round history through a whole slot page: it forces
 * screens, presses keys, moves the manual clock and reads what the page shows. A free-games round
 * runs from the trigger spin through announcement, key, free spins and final message to a win
 * waiting to be taken. Status -1 means busy, 0 idle, 1 a win to take, 2 waiting for the free-games
 * key and 4 an info page. Forced screens are used in the order they were queued, so they must be
 * queued before the press that spins them.
 */
#include "slot_page_fixture.h"
#include "client/money_text.h"

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;

class SlotBonusTest : public SlotPageTest {
protected:
    // Triggers free games at 9 lines and bet 2 and waits for the key.
    void triggerFreeGames() {
        start();
        page().controller().setBet(1);
        force(threeScatters);
        press(7);
        // After one spin time the scatter win is on show. The next two waits, 743 ms for its sound
        // and 3100 ms for the announcement, end at the moment the page accepts a key.
        advance(spinMs);
        EXPECT_EQ(game().paid(), 90);  // 5 x 9 lines x bet 2, no multiplier
        EXPECT_EQ(game().freeGames, 15);
        EXPECT_EQ(text("win_action_paid_txt"), "90");
        advance(743);  // the scatter action, SoundWin1
        EXPECT_EQ(page().status(), -1);
        EXPECT_TRUE(isVisible("main_bonus_message_mc"));
        EXPECT_TRUE(isVisible("red_bonus_message_mc"));
        EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 1);
        EXPECT_EQ(frameOf("message_mc"), 7);
        EXPECT_EQ(audio.played.back().name, "SoundOVBonusStart");
        advance(3100);
        EXPECT_EQ(page().status(), 2);
    }
};

TEST_F(SlotBonusTest, FifteenFreeSpinsPayTripleThenTheTotalWaitsToBeTaken) {
    triggerFreeGames();
    // All fifteen screens are queued up front because the spins run on without another press.
    // Spins 5, 10 and 15 win.
    for (int spin = 1; spin <= 15; ++spin) {
        force(spin % 5 == 0 ? threeZerosOnLine1 : nullScreen);
    }
    const Money creditsBefore = terminal().credits();
    press(4);  // any key
    EXPECT_FALSE(isVisible("main_bonus_message_mc"));
    EXPECT_EQ(text("message_mc.message_txt"), "1 OF 15 FREE GAMES");
    EXPECT_EQ(game().freeGame, 1);
    // The key press itself started spin 1, so four spin times later spin 5 is just starting, and
    // its win shows one spin time after that.
    advance(spinMs * 4);  // spins without a win follow each other at once
    EXPECT_EQ(text("message_mc.message_txt"), "5 OF 15 FREE GAMES");
    advance(spinMs);
    EXPECT_EQ(game().paid(), 90 + 30);  // 5 x bet 2 x 3
    EXPECT_EQ(winPlaque(), "WIN 120");
    ASSERT_TRUE(advanceUntilStatus(1, 120000));
    EXPECT_EQ(game().paid(), 90 + 3 * 30);
    EXPECT_EQ(game().freeGames, 0);
    EXPECT_EQ(game().freeGame, 0);
    EXPECT_EQ(terminal().credits(), creditsBefore);  // free spins move no money
    EXPECT_FALSE(isVisible("main_bonus_message_mc"));
    EXPECT_FALSE(isVisible("red_bonus_message_mc"));
    EXPECT_EQ(frameOf("message_mc"), 4);
    EXPECT_TRUE(played("SoundOVBonusEnd"));
}

TEST_F(SlotBonusTest, TheFinalMessageShowsTheWholeWinFor5700Ms) {
    triggerFreeGames();
    for (int spin = 1; spin <= 15; ++spin) {
        force(nullScreen);
    }
    press(7);
    // Screens without a win add no pauses, so the final message appears after exactly 15 x 1720 =
    // 25,800 ms. Its 90 credits are the trigger spin's win alone.
    advance(15 * spinMs);
    EXPECT_EQ(page().status(), -1);
    EXPECT_TRUE(isVisible("main_bonus_message_mc"));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 2);
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.win_txt"), "90");
    advance(5700 - 10);
    EXPECT_EQ(page().status(), -1);
    advance(10);
    EXPECT_EQ(page().status(), 1);
    EXPECT_EQ(audio.played.back().name, "SoundWait");
}

TEST_F(SlotBonusTest, ARetriggerOnTheFifteenthSpinAddsFifteenMore) {
    triggerFreeGames();
    for (int spin = 1; spin <= 14; ++spin) {
        force(nullScreen);
    }
    // The retrigger lands on the last spin, where the round would otherwise end: the total grows
    // to 30 while the counter stays at 15, so the next key plays spin 16.
    force(threeScatters);
    press(7);
    advance(15 * spinMs);
    EXPECT_EQ(game().freeGames, 30);
    EXPECT_EQ(game().freeGame, 15);
    EXPECT_EQ(game().paid(), 90 + 3 * 90);  // the retrigger spin pays triple
    // This field shows the one spin's win, 5 x 9 x 2 x 3 = 270, while paid() holds the round so
    // far, 360.
    EXPECT_EQ(text("win_action_paid_txt"), "270");
    ASSERT_TRUE(advanceUntilStatus(2));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 3);
    force(nullScreen);
    press(7);
    EXPECT_EQ(text("message_mc.message_txt"), "16 OF 30 FREE GAMES");
}

// The award spin of the second round wins exactly what the first round paid.
TEST_F(SlotBonusTest, ARoundWinningWhatTheLastRoundPaidIsSaved) {
    triggerFreeGames();
    for (int spin = 1; spin <= 15; ++spin) {
        force(nullScreen);
    }
    press(7);
    ASSERT_TRUE(advanceUntilStatus(1, 120000));
    EXPECT_EQ(game().paid(), 90);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(0));
    const Money balance = terminal().credits();

    force(threeScatters);
    press(7);
    advance(spinMs);
    // paid() has the same value as at the end of the first round, so a save that relied on this
    // number changing would miss the spin.
    EXPECT_EQ(game().paid(), 90);
    EXPECT_EQ(saved.back(), terminal().record());
    // The record's first field is money at ten units a credit: the stake of 18 credits is 180 and
    // the win of 90 credits is 900, already counted in although the round is not over.
    EXPECT_EQ(saved.back().substr(0, saved.back().find('#')), std::to_string(balance - 180 + 900));
}

TEST_F(SlotBonusTest, AutoplayIsSetAsideWhileTheFreeGamesWait) {
    start();
    page().controller().setBet(0);
    force(threeScatters);
    press(17);
    // The last three waits are those of triggerFreeGames; autoplay adds 1000 ms before its spin.
    advance(1000 + spinMs + 743 + 3100);
    EXPECT_EQ(page().status(), 2);
    EXPECT_FALSE(page().isAutoPlay());
    EXPECT_TRUE(isVisible("auto_mc"));
    for (int code = 0; code < 20; ++code) {
        EXPECT_TRUE(input().ctrlBtnsEnabled()[code]);
    }
    for (int spin = 1; spin <= 15; ++spin) {
        force(nullScreen);
    }
    press(3);
    EXPECT_TRUE(page().isAutoPlay());
    // Under autoplay the free-games total is taken at once and play goes on.
    const int afterTake = 10000 - 90 + 450;
    // At bet 1 the stake is 90 units and the scatter win 5 x 9 = 45 credits, 450 units, which
    // gives 10,360. Waiting for 10,270 shows both that the total was taken and that autoplay has
    // staked another spin.
    for (int waited = 0; waited < 120000 && terminal().credits() != afterTake - 90; waited += 10) {
        advance(10);
    }
    EXPECT_EQ(terminal().credits(), afterTake - 90);
    EXPECT_TRUE(game().isTaken == false);
    EXPECT_TRUE(page().isAutoPlay());
}

TEST_F(SlotPageTest, InfoPagesSlideInThenReturnToTheGame) {
    start();
    page().controller().setBet(2);  // bet 3
    press(1);
    EXPECT_EQ(page().status(), -1);
    EXPECT_TRUE(played("SoundInfo"));
    MovieClip* first = page().currentInfoPageMc();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, -600);
    advance(20);
    EXPECT_EQ(first->y, -550);
    // At 50 per 20 ms the 600 of the slide takes 12 steps; 13 ticks are allowed in all, as for the
    // later pages.
    advance(12 * 20);
    EXPECT_EQ(first->y, 0);
    EXPECT_EQ(page().status(), 4);
    // Prizes are shown for the current bet. Five wilds pay 9000 x 3 = 27,000; the scatter pays on
    // the whole stake of 9 x 3 = 27, so 13,500 is 500 times that.
    EXPECT_EQ(first->findAs<TextField>("slot_12_5_txt")->text(), "13,500");
    EXPECT_EQ(first->findAs<TextField>("slot_11_5_txt")->text(), "27,000");
    EXPECT_EQ(first->findAs<TextField>("slot_0_5_txt")->text(), "300");
    EXPECT_EQ(first->findAs<TextField>("slot_0_5_double_txt")->text(), "600");
    EXPECT_EQ(first->findAs<TextField>("slot_0_2_txt")->text(), "6");
    EXPECT_EQ(first->findAs<TextField>("next_txt")->text(), "PRESS INFO FOR THE NEXT PAGE");

    press(1);
    advance(13 * 20);
    EXPECT_EQ(page().status(), 4);
    auto* layer = dynamic_cast<Container*>(page().findPart("pay_table_layer_mc"));
    EXPECT_EQ(layer->numChildren(), 2u);  // the rules over the pay table
    // The rules close with the return the exact computation gives the tables.
    EXPECT_EQ(page().currentInfoPageMc()->findAs<TextField>("return_txt")->text(), "THEORETICAL RETURN 95.02 %");
    EXPECT_EQ(page().currentInfoPageMc()->findAs<TextField>("next_txt")->text(), "PRESS INFO FOR THE NEXT PAGE");

    press(1);
    advance(13 * 20);
    EXPECT_EQ(page().status(), 4);
    MovieClip* history = page().currentInfoPageMc();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->findAs<TextField>("title_txt")->text(), "GAME HISTORY");  // after the rules, over them
    // INFO now leads back to the game, and the last page says so.
    EXPECT_EQ(history->findAs<TextField>("next_txt")->text(), "PRESS INFO OR ESCAPE TO RETURN TO THE GAME");
    // No round has been played on this fresh account, so the history page shows its empty text.
    EXPECT_NE(history->find("empty_txt"), nullptr);

    press(1);
    // Leaving needs no clock time: the press clears all the stacked pages at once, without a
    // slide.
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(layer->numChildren(), 0u);
}

TEST_F(SlotPageTest, EveryRoundIsKeptWithItsScreensFreeGamesDoublingsAndWinAndShownOnTheHistoryPage) {
    start();
    force(threeZerosOnLine1);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(winPendingStatus));
    press(7);
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    force(threeScatters);
    for (int spin = 0; spin < 15; ++spin) force(nullScreen);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(freeGamesWonStatus));
    press(7);
    ASSERT_TRUE(advanceUntilStatus(winPendingStatus));
    // The newest round comes first, so index 0 is the free-games round and index 1 the earlier
    // line win.
    const std::vector<const GameRound*> rounds = terminal().history.of(1);
    ASSERT_EQ(rounds.size(), 2u);
    const GameRound& freeGames = *rounds[0];
    EXPECT_EQ(freeGames.screens.size(), 16u);  // the trigger and each free spin
    EXPECT_EQ(freeGames.screens.front(), threeScatters);
    EXPECT_EQ(freeGames.freeGames, 15);
    // The win is still waiting to be taken here, so the history has to hold it before the take.
    EXPECT_EQ(freeGames.win, game().paid());
    EXPECT_EQ(freeGames.bet, game().betPerLine);
    EXPECT_EQ(freeGames.lines, 9);
    EXPECT_EQ(rounds[1]->screens, std::vector<Screen>{threeZerosOnLine1});
    EXPECT_EQ(rounds[1]->win, 5 * game().betPerLine);

    press(7);
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    for (int info = 0; info < 3; ++info) {
        press(1);
        // A press on INFO sets the status to -1 at once, so this wait cannot be met by the page
        // that was already open.
        ASSERT_TRUE(advanceUntilStatus(infoPageStatus));
    }
    MovieClip* history = page().currentInfoPageMc();
    EXPECT_EQ(history->findAs<TextField>("round0_mc.extras_txt")->text(), "15 FREE GAMES");
    EXPECT_EQ(history->findAs<TextField>("round1_mc.win_txt")->text(), "WIN " + creditsAmount(rounds[1]->win));
    EXPECT_EQ(history->find("round2_mc"), nullptr);
}

}  // namespace
}  // namespace qs::test

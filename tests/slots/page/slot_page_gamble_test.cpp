/*
 * These tests play the doubling gamble on a fake clock: a pending win is planted in the game
 * state, the page is reopened on it, and button 8 slides the panel in. Button 2 then bets on red,
 * 6 on black, and 7 takes the win. Before a draw that matters, the shared random pool is advanced
 * until its next value gives the wanted result. Each choice keeps the card on show for 600 ms,
 * after which the page waits for another colour or closes the panel. Wins are counted in credits,
 * while the account and the bank count money units, ten to a credit.
 */
#include "slot_page_fixture.h"

namespace qs::test {
namespace {

constexpr int slideInMs = 13 * 20;  // 12 slide steps, then the step that settles

class SlotGambleTest : public SlotPageTest {
protected:
    // Opens the page with a pending win and the gamble panel slid in.
    void openGamble(int paid) {
        // start() comes first because it sets up the game state that the next lines fill. The page
        // reads that state when it opens, so the win has to be planted before reopenGame().
        start();
        game().setPaid(paid);
        game().isTaken = false;
        reopenGame();
        press(8);
        advance(slideInMs);
        ASSERT_EQ(page().status(), 3);
    }

    // Makes the next pooled draw of 1..100 win (true) or lose the doubling by
    // spending pool values a copy of the source shows would go the other way.
    static void steerNextDoubling(bool win) {
        // The probe is a copy, so testing a value leaves the shared pool as it was; only the
        // rand() call below spends one. A draw of 47 wins and 48 loses. Call this directly before
        // the press, since a draw in between would use up the value that was lined up.
        for (;;) {
            RandomSource probe = Common::randomSource();
            const bool wins = probe.randRange(1, 100, false) <= 47;
            if (wins == win) {
                return;
            }
            Common::rand(false);
        }
    }

    MovieClip& panel() const { return *page().gamblePanel(); }
    // Frame 1 is the card back, so the cards begin at frame 2 and count from 0. Cards 0 and 1 are
    // red, those from 2 up are black, and the back itself reads as -1.
    int cardShown() const { return panel().findAs<MovieClip>("card_mc")->currentFrame() - 2; }
};

TEST_F(SlotGambleTest, PanelSlidesInFromTheRightThenWaitsForAColour) {
    start();
    game().setPaid(50);
    game().isTaken = false;
    reopenGame();
    press(8);
    auto* layer = page().findPart("gamble_layer_mc");
    const double width = layer->x;
    EXPECT_GT(width, 600);
    EXPECT_EQ(page().status(), -1);
    EXPECT_FALSE(panel().find("card_mc")->visible);
    // The panel covers the reels; the line markers beside them stay hidden till it goes.
    EXPECT_FALSE(isVisible("lines_bet_mc"));
    advance(20);
    // The first of twelve equal steps leaves 11/12 of the width, rounded to a whole pixel. Eleven
    // more bring the layer to 0, yet the status changes only on the thirteenth tick.
    EXPECT_DOUBLE_EQ(layer->x, std::round(width * 11 / 12));
    advance(11 * 20);
    EXPECT_DOUBLE_EQ(layer->x, 0);
    EXPECT_EQ(page().status(), -1);
    advance(20);
    EXPECT_EQ(page().status(), 3);
    EXPECT_EQ(frameOf("message_mc"), 8);
    EXPECT_TRUE(panel().find("card_mc")->visible);
    EXPECT_EQ(panel().findAs<MovieClip>("card_mc")->currentFrame(), 1);
    EXPECT_EQ(panel().findAs<TextField>("gamble_amount_txt")->text(), "50");
    EXPECT_EQ(panel().findAs<TextField>("gamble_win_txt")->text(), "100");
    EXPECT_EQ(audio.played.back().name, "SoundChangeCard");
}

TEST_F(SlotGambleTest, ADoublingTheBankCannotPayIsLostWithoutADraw) {
    openGamble(50);
    // Doubling 50 credits would pay 100, which is 1000 money units, so this bank is one unit
    // short.
    setBank(999);
    const std::size_t poolBefore = Common::randomSource().poolRemaining();
    press(6);  // black
    // An unchanged pool size shows that the loss was settled before the random source was asked.
    EXPECT_EQ(Common::randomSource().poolRemaining(), poolBefore);
    EXPECT_EQ(game().paid(), 0);
    EXPECT_LT(cardShown(), 2);  // a red card: the other colour
    EXPECT_EQ(winPlaque(), "");
    EXPECT_TRUE(panel().find("select_black_mc")->visible);
    EXPECT_FALSE(panel().find("select_red_mc")->visible);
    advance(600);
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(frameOf("message_mc"), 5);
    EXPECT_EQ(page().gamblePanel(), nullptr);
    EXPECT_EQ(terminal().credits(), 10000);
}

TEST_F(SlotGambleTest, TheBankDecidesAtExactlyTwiceTheWin) {
    openGamble(50);
    setBank(1000);
    // With the bank just able to pay, the draw decides, so it has to be steered to a win for the
    // result to be certain.
    steerNextDoubling(true);
    press(2);  // red
    EXPECT_EQ(game().paid(), 100);
}

TEST_F(SlotGambleTest, AWonDoublingShowsTheChosenColourAndWaits) {
    openGamble(40);
    steerNextDoubling(true);
    press(2);
    EXPECT_EQ(game().paid(), 80);
    EXPECT_EQ(game().gamble, 1);
    EXPECT_LT(cardShown(), 2);
    EXPECT_EQ(game().gambleIcons[0], cardShown());
    EXPECT_EQ(winPlaque(), "WIN 80");
    EXPECT_EQ(panel().findAs<TextField>("gamble_win_txt")->text(), "160");
    EXPECT_TRUE(played("SoundGambleWin1"));
    EXPECT_TRUE(input().isCtrlBlocked());  // until the card back returns
    // One millisecond short of the 600 the chosen colour is still marked; the next one clears it
    // and brings the back of the card.
    advance(599);
    EXPECT_TRUE(panel().find("select_red_mc")->visible);
    advance(1);
    EXPECT_FALSE(panel().find("select_red_mc")->visible);
    EXPECT_EQ(panel().findAs<MovieClip>("card_mc")->currentFrame(), 1);
    EXPECT_EQ(frameOf("message_mc"), 8);
    EXPECT_EQ(page().status(), 3);
    EXPECT_EQ(terminal().credits(), 10000);  // the gamble moves no money
}

TEST_F(SlotGambleTest, DoubledTwiceAndTakenPaysFourTimes) {
    openGamble(25);
    const double bank = terminal().bank().units();
    for (int doubling = 0; doubling < 2; ++doubling) {
        steerNextDoubling(true);
        press(6);
        // The wait must run out before the next press, because input stays blocked while the card
        // is shown.
        advance(600);
    }
    EXPECT_EQ(game().paid(), 100);
    // Both doublings leave the bank alone. The full 100 credits, 1000 money units, leave it only
    // at the take below.
    EXPECT_DOUBLE_EQ(terminal().bank().units(), bank);
    press(7);
    EXPECT_EQ(page().gamblePanel(), nullptr);
    EXPECT_TRUE(isVisible("lines_bet_mc"));
    EXPECT_EQ(terminal().credits(), 10000 + 1000);
    EXPECT_DOUBLE_EQ(terminal().bank().units(), bank - 1000);
    ASSERT_TRUE(advanceUntilStatus(0));
    EXPECT_EQ(frameOf("message_mc"), 5);
    EXPECT_EQ(winPlaque(), "WINNER PAID 100");
}

TEST_F(SlotGambleTest, TheFifthWonDoublingTakesTheWinByItself) {
    openGamble(10);
    // The bank is large enough for all five doublings, so only the steered draws decide.
    setBank(1e9);
    for (int doubling = 1; doubling <= 5; ++doubling) {
        steerNextDoubling(true);
        press(doubling % 2 == 0 ? 2 : 6);
        // After the fifth win the panel does not return to waiting, so status 3 is expected only
        // after the first four. The amount runs 10, 20, 40, 80, 160, 320.
        if (doubling < 5) {
            advance(600);
            ASSERT_EQ(page().status(), 3);
        }
    }
    EXPECT_TRUE(played("SoundGambleWin5"));
    EXPECT_EQ(game().paid(), 320);
    advance(600);
    EXPECT_EQ(page().gamblePanel(), nullptr);
    EXPECT_EQ(page().status(), -1);  // counting the take
    EXPECT_TRUE(game().isTaken);
    ASSERT_TRUE(advanceUntilStatus(0));
    EXPECT_EQ(frameOf("message_mc"), 5);
}

TEST_F(SlotGambleTest, TheHistoryKeepsSixCardsNewestFirst) {
    openGamble(10);
    const auto before = game().gambleIcons;
    steerNextDoubling(false);
    press(2);
    const auto after = game().gambleIcons;
    EXPECT_GE(cardShown(), 2);  // lost on red: a black card
    EXPECT_EQ(after[0], cardShown());
    for (int index = 1; index < 6; ++index) {
        // Each older card moves one place along and the sixth drops out. The icon frames count
        // from 1, so card 0 is on frame 1.
        EXPECT_EQ(after[index], before[index - 1]);
        EXPECT_EQ(panel().findAs<MovieClip>("card_icon_" + std::to_string(index))->currentFrame(),
                  after[index] + 1);
    }
}

}  // namespace
}  // namespace qs::test

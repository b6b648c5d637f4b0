/*
 * These tests follow a round from the opening page through stake, spin, pending win and take back
 * to idle, and check money, texts, input and sound at each stage. Most force the next screen,
 * press button 7 and move the fake clock until a status is reached. Amounts on the page and in
 * paid() are credits; the account, the bank and the saved record use money units, ten to a credit.
 * The stake is booked and the result decided at the press, so the reels only show what is already
 * settled. Reopening the page or starting from a saved record checks that this state is enough to
 * resume.
 */
#include "slot_page_fixture.h"
#include "client/money_text.h"

#include "account/number_text.h"

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;  // from the start of a spin to stopScrolling

TEST_F(SlotPageTest, OpensIdleWithTheStartBetAndNoWin) {
    start();
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(frameOf("message_mc"), 2);
    EXPECT_EQ(text("credits_txt"), "1,000");
    EXPECT_EQ(text("denomination_txt"), "1");
    EXPECT_EQ(winPlaque(), "");
    // The starting bet is worked out from the credits, 1000, and not from the 10000 money units
    // behind them.
    EXPECT_EQ(game().betPerLine, Common::initQuillonBet(1000.0, 9));
    EXPECT_EQ(text("bet_line_txt"), std::to_string(game().betPerLine));
    EXPECT_FALSE(isVisible("auto_mc"));
    EXPECT_FALSE(isVisible("main_bonus_message_mc"));
    EXPECT_FALSE(isVisible("red_bonus_message_mc"));
}

TEST_F(SlotPageTest, EveryStatusInstallsItsMask) {
    start();
    // Each row is a status and each position in it a button code from 0 to 19. Idle, status 0,
    // lets through codes 0 to 9, 17 and 18; status 3 only 2, 6 and 7. Empty braces leave all
    // entries zero, so those statuses accept nothing.
    const std::vector<std::pair<int, InputMask>> cases{
        {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {1, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {3, {0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-1, {}},
        {7, {}},
    };
    for (const auto& [status, mask] : cases) {
        page().controller().setGameStatus(status);
        for (int code = 0; code < 20; ++code) {
            EXPECT_EQ(input().ctrlBtnsEnabled()[code], mask[code] == 1) << "status " << status << " code " << code;
        }
    }
}

// The stake, the bank raise, the pending win and the take, each at its moment.
TEST_F(SlotPageTest, MoneyMovesAtTheMomentsOfTheRound) {
    start();
    page().controller().setBet(1);  // bet 2, 9 lines: stake 18 credits, 180 money units
    force(threeZerosOnLine1);
    const std::size_t savesBefore = saved.size();
    press(7);
    EXPECT_EQ(terminal().credits(), 10000 - 180);
    // The bank receives 95 percent of the stake: 180 gives 171, which makes 20171.
    EXPECT_DOUBLE_EQ(terminal().bank().units(), 20000 + 180 * 0.95);
    // Three zeros pay five times the bet per line, so bet 2 wins 10 credits. The amount is known
    // at the press, long before the reels stop.
    EXPECT_EQ(game().paid(), 10);
    EXPECT_FALSE(game().isTaken);
    EXPECT_EQ(text("credits_txt"), "982");
    // The stake and the decision are one step, saved once; the record holds
    // the pending win as collected.
    ASSERT_EQ(saved.size(), savesBefore + 1);
    // The first field of a record is the balance. It already reads 9920 here, while the live
    // account stays at 9820 until the win is taken.
    EXPECT_EQ(saved.back().substr(0, saved.back().find('#')), std::to_string(10000 - 180 + 100));

    ASSERT_TRUE(advanceUntilStatus(1));
    // The end of the spin offers the win but pays nothing; 100 units move from the bank to the
    // player only on the next press.
    EXPECT_EQ(terminal().credits(), 10000 - 180);
    EXPECT_EQ(frameOf("message_mc"), 4);
    EXPECT_EQ(text("message_mc.multi_txt"), "5");

    press(7);
    EXPECT_EQ(terminal().credits(), 10000 - 180 + 100);
    EXPECT_DOUBLE_EQ(terminal().bank().units(), 20000 + 180 * 0.95 - 100);
    EXPECT_TRUE(game().isTaken);
    // Taking the win sets isTaken and keeps the amount, which the plaque still needs for its
    // closing message.
    EXPECT_EQ(game().paid(), 10);
    ASSERT_TRUE(advanceUntilStatus(0));
    EXPECT_EQ(winPlaque(), "WINNER PAID 10");
    EXPECT_EQ(text("credits_txt"), "992");
    EXPECT_EQ(saved.back(), terminal().record());
}

// A win equal to the one taken just before is still a new pending win: the
// record holds it, so quitting at the offer keeps it.
TEST_F(SlotPageTest, AWinEqualToTheTakenOneBeforeIsSaved) {
    start();
    page().controller().setBet(1);
    force(threeZerosOnLine1);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(1));
    press(7);
    ASSERT_TRUE(advanceUntilStatus(0));
    // The first win is taken and counted, so paid() still holds 10 when the second round wins the
    // same 10. A save that looked only for a changed amount would miss it.
    const Money balance = terminal().credits();

    force(threeZerosOnLine1);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(1));
    EXPECT_EQ(saved.back(), terminal().record());
    start(saved.back());  // quit at the offer and start again
    // The restarted account has the stake of 180 off and the win of 100 on, though nobody pressed
    // to take it.
    EXPECT_EQ(terminal().credits(), balance - 180 + 100);
}

// A balance past 2^31 money units: the stake, the win and the take are exact
// and the page shows what the record holds.
TEST_F(SlotPageTest, MoneyPastThe32BitLimitMovesExactly) {
    // The record gives the balance and then the bank, which is made large enough to pay the win.
    // The balance is 1296 below 2^32, so the win also carries it past the unsigned 32-bit limit.
    start("4294966000#1e15");
    EXPECT_EQ(text("credits_txt"), "429,496,600");
    EXPECT_EQ(game().betPerLine, 300);
    force(fiveWildsOnLine1);
    press(7);
    EXPECT_EQ(game().paid(), 9000 * 300);
    // The stake is 300 x 9 lines = 2700 credits, or 27000 units, and the win 2,700,000 credits, or
    // 27,000,000 units. The first literal is too big for a 32-bit int, so the sum is done in 64
    // bits.
    EXPECT_EQ(saved.back().substr(0, saved.back().find('#')), std::to_string(4294966000 - 27000 + 27000000));
    ASSERT_TRUE(advanceUntilStatus(1));
    press(7);
    // A count-up this large needs a longer limit than the usual one.
    ASSERT_TRUE(advanceUntilStatus(0, 120000));
    EXPECT_EQ(terminal().credits(), 4294966000 - 27000 + 27000000);
    EXPECT_EQ(text("credits_txt"), creditsAmount((4294966000 - 27000 + 27000000) / 10));
    EXPECT_EQ(saved.back(), terminal().record());
}

TEST_F(SlotPageTest, AForcedScreenOutsideTheSymbolsIsRefused) {
    start();
    Screen beyond = nullScreen;
    // Valid symbols end at 12, so 13 is the first value past the range. The refusal names the cell
    // by its index, here S3.
    beyond[3] = 13;  // Ondavira has symbols 0 to 12
    EXPECT_EQ(page().forceNextScreen(beyond), "S3 is 13, not a symbol of Ondavira (0 to 12)");
    press(7);
    advance(spinMs);
    // The refused screen must not reach the reels, so the spin after it shows valid symbols only.
    for (const int symbol : game().slots) {
        EXPECT_LT(symbol, 13);
    }
}

TEST_F(SlotPageTest, ASpinWithoutAWinReturnsToIdle) {
    start();
    force(nullScreen);
    press(7);
    EXPECT_EQ(page().status(), -1);
    // This stops one 40 ms tick before the end of the spin, so the pair of checks fixes the exact
    // tick on which the page turns idle.
    advance(spinMs - 40);
    EXPECT_EQ(page().status(), -1);
    advance(40);
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(game().paid(), 0);
    EXPECT_EQ(frameOf("message_mc"), 2);
    EXPECT_EQ(winPlaque(), "");
}

TEST_F(SlotPageTest, RefusesWhatTheCreditsCannotPay) {
    start("250#20000#0,0,0,-1#0#-1");  // 25 credits
    page().controller().setBet(0);
    EXPECT_EQ(game().lines, 9);
    page().controller().setBet(2);  // bet 3: 9 lines would cost 270
    // Three lines at bet 3 cost 90 of the 250 units and are accepted. Going back to nine would
    // cost 270, so that call leaves the line count at three.
    page().controller().setLines(3);
    EXPECT_EQ(game().lines, 3);
    page().controller().setLines(9);
    EXPECT_EQ(game().lines, 3);
    page().controller().setBet(0);
    page().controller().setLines(9);
    EXPECT_EQ(game().lines, 9);
    force(nullScreen);
    press(7);  // 90 of 250
    EXPECT_EQ(terminal().credits(), 160);
    advanceUntilStatus(0);
    force(nullScreen);
    press(7);
    EXPECT_EQ(terminal().credits(), 70);
    advanceUntilStatus(0);
    press(7);  // 90 > 70: refused without a message
    EXPECT_EQ(terminal().credits(), 70);
    EXPECT_EQ(page().status(), 0);
}

TEST_F(SlotPageTest, NextAndMaximumBetStayAffordable) {
    struct Case {
        std::string record;
        int lines;
        int betBefore;
        int step;  // 0 next bet, 1 maximum bet
        int betAfter;
    };
    // A bet costs bet x lines x 10 money units. With 400 units and one line, bet 10 costs 100 and
    // is allowed; on nine lines it costs 900, so the bet returns to 1. In the last case bet 20
    // costs 1800 of 2000, and anything above 22 would be too much.
    const std::vector<Case> cases{
        {"100000#20000#0,0,0,-1#0#-1", 1, 300, 0, 1},  // the last bet wraps round
        {"400#20000#0,0,0,-1#0#-1", 9, 5, 0, 1},       // bet 10 would cost 900
        {"400#20000#0,0,0,-1#0#-1", 1, 5, 0, 10},
        {"50#20000#0,0,0,-1#0#-1", 9, 1, 1, 1},        // even bet 1 costs 90
        {"2000#20000#0,0,0,-1#0#-1", 9, 1, 1, 20},
    };
    for (const Case& item : cases) {
        start(item.record);
        // Lines and bet are written straight into the state because some cases begin with a stake
        // the credits cannot cover, such as bet 5 on nine lines, 450 units out of 400.
        game().lines = item.lines;
        game().betPerLine = item.betBefore;
        if (item.step == 0) {
            page().controller().setNextBet();
        } else {
            page().controller().setMaxBet();
        }
        EXPECT_EQ(game().betPerLine, item.betAfter) << item.record << " lines " << item.lines;
        EXPECT_EQ(text("bet_line_txt"), std::to_string(item.betAfter));
        EXPECT_EQ(text("total_bet_txt"), std::to_string(item.betAfter * item.lines));
    }
}

TEST_F(SlotPageTest, LinesAndBetShowTheActiveLinesAndMarkers) {
    start();
    page().controller().setLines(5);
    EXPECT_EQ(text("lines_bet_txt"), "5");
    auto* lines = dynamic_cast<Container*>(page().findPart("lines_win_mc"));
    auto* markers = dynamic_cast<Container*>(page().findPart("lines_bet_mc"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->numChildren(), 5u);
    EXPECT_EQ(markers->numChildren(), 5u);
    auto* marker = dynamic_cast<MovieClip*>(markers->childAt(4));
    // The child at index 4 is the fifth marker, and its frame is its line number.
    EXPECT_EQ(marker->currentFrame(), 5);
    EXPECT_EQ(marker->findAs<TextField>("left_txt")->text(), std::to_string(game().betPerLine));
    EXPECT_TRUE(played("SoundBet"));
    force(nullScreen);
    press(7);
    EXPECT_EQ(lines->numChildren(), 0u);  // the spin clears the drawn lines
    EXPECT_EQ(markers->numChildren(), 5u);
}

TEST_F(SlotPageTest, DenominationCodeChangesNothing) {
    start();
    const std::string before = terminal().record();
    // Code 18 is enabled while idle, so the press does get through the mask; it still has to leave
    // the record as it was.
    press(18);
    EXPECT_EQ(terminal().record(), before);
    EXPECT_EQ(page().status(), 0);
}

TEST_F(SlotPageTest, OpeningResumesWhatTheStateHolds) {
    start();
    // Each block below changes the state and reopens the page, building on what the block before
    // it left behind.
    game().setPaid(40);
    game().isTaken = true;
    reopenGame();
    EXPECT_EQ(winPlaque(), "WINNER PAID 40");
    EXPECT_EQ(frameOf("message_mc"), 2);
    EXPECT_EQ(page().status(), 0);

    // The same taken win now counts as one that went through the gamble, which changes the message
    // from frame 2 to frame 5.
    game().gamble = 2;
    reopenGame();
    EXPECT_EQ(frameOf("message_mc"), 5);

    // The gamble count is cleared and the 40 credits become pending again, so the page opens on
    // the offer with its waiting sound.
    game().gamble = 0;
    game().isTaken = false;
    reopenGame();
    EXPECT_EQ(page().status(), 1);
    EXPECT_EQ(frameOf("message_mc"), 4);
    EXPECT_EQ(winPlaque(), "WIN 40");
    EXPECT_TRUE(audio.isPlaying("SoundWait"));

    // The win is still pending here, yet the page opens with status 2: unfinished free games come
    // before the offer.
    game().freeGames = 15;
    game().freeGame = 4;
    reopenGame();
    EXPECT_EQ(page().status(), 2);
    EXPECT_EQ(frameOf("message_mc"), 7);
    EXPECT_TRUE(isVisible("red_bonus_message_mc"));
}

TEST_F(SlotPageTest, NoCreditsPromptTurnsIdleWhenCreditsArrive) {
    start("0#20000#0,0,0,-1#0#-1");
    EXPECT_EQ(frameOf("message_mc"), 3);
    terminal().apply({.money = {.credits = 5000}});
    // Changing the account does not redraw the page by itself in this test; the client is told to
    // show the credits, and that also replaces the prompt.
    client->showCredits();
    EXPECT_EQ(frameOf("message_mc"), 2);
    EXPECT_EQ(text("credits_txt"), "500");
}

TEST_F(SlotPageTest, StateSurvivesAVisitToTheLobby) {
    start();
    force(threeZerosOnLine1);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(1));
    press(7);
    ASSERT_TRUE(advanceUntilStatus(0));
    // The screen is copied before leaving, to be compared with what the page shows after the game
    // is opened again.
    const Screen shown = game().slots;
    press(0);
    advance(1);
    EXPECT_EQ(client->pageLoader().page()->status(), 0);
    EXPECT_EQ(dynamic_cast<SlotPage*>(client->pageLoader().page()), nullptr);
    client->initGame(1);
    EXPECT_EQ(game().slots, shown);
    EXPECT_EQ(winPlaque(), "WINNER PAID " + std::to_string(game().paid()));
    for (int cell = 0; cell < 15; ++cell) {
        // Cells run down each reel in turn, three to a reel, so cell 7 is reel 2, row 1. Symbol
        // numbers start at 0 and clip frames at 1.
        MovieClip* clip = page().reels().getSlotMc(cell / 3, cell % 3);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->currentFrame(), shown[cell] + 1);
    }
}

// Two presses in one turn of the loop (as a frame's events come): the page
// leaving for the lobby takes no spin before it goes.
TEST_F(SlotPageTest, NoSpinStartsOnTheWayToTheLobby) {
    start();
    const Money balance = terminal().credits();
    // The lobby is only requested here. The game page still exists when the second press arrives,
    // so it has to refuse the spin itself.
    press(0);
    press(7);
    EXPECT_EQ(terminal().credits(), balance);
    advance(1);
    EXPECT_EQ(dynamic_cast<SlotPage*>(client->pageLoader().page()), nullptr);
    EXPECT_TRUE(game().isTaken);
}

TEST_F(SlotPageTest, AutoplayEndsWhenTheCreditsRunShort) {
    start("100#20000#0,0,0,-1#0#-1");  // 10 credits: one spin of 9 lines at bet 1
    page().controller().setBet(0);
    force(threeZerosOnLine1);  // wins 5 credits
    press(17);
    EXPECT_TRUE(isVisible("auto_mc"));
    EXPECT_TRUE(played("SoundAutoStart"));
    // The wait before the first spin ends exactly here, and the stake of 90 is taken in the same
    // moment.
    advance(1000);
    EXPECT_TRUE(page().isAutoPlay());
    EXPECT_EQ(terminal().credits(), 10);
    // During autoplay button 7 is the one code left enabled, because it serves as the stop button.
    for (int code = 0; code < 20; ++code) {
        EXPECT_EQ(input().ctrlBtnsEnabled()[code], code == 7);
    }
    // The win is taken at once; 60 money units left cannot pay 90.
    ASSERT_TRUE(advanceUntilStatus(0));
    EXPECT_EQ(terminal().credits(), 60);
    EXPECT_FALSE(page().isAutoPlay());
    EXPECT_FALSE(isVisible("auto_mc"));
    EXPECT_TRUE(played("SoundAutoStop"));
    EXPECT_FALSE(input().stopCtrlBlocking());
}

TEST_F(SlotPageTest, StartEndsAutoplayAndTheSpinRunsToItsEnd) {
    start();
    page().controller().setBet(0);
    for (int spin = 0; spin < 3; ++spin) {
        force(nullScreen);
    }
    press(17);
    // The 1000 ms wait is over and the first spin has run for 200 ms, so the press meets reels in
    // motion.
    advance(1000 + 200);
    EXPECT_TRUE(input().stopCtrlBlocking());
    press(7);
    EXPECT_FALSE(page().isAutoPlay());
    EXPECT_EQ(page().status(), -1);
    ASSERT_TRUE(advanceUntilStatus(0));
    // The two screens still queued are not played: only one stake of 90 has gone.
    EXPECT_EQ(terminal().credits(), 10000 - 90);
}

}  // namespace
}  // namespace qs::test

namespace qs::test {
namespace {

TEST_F(SlotPageTest, TheGamesMusicPlaysUnderTheRoundAndTheReelsStopAcrossTheSpeakers) {
    start();
    EXPECT_TRUE(audio.isPlaying("SoundOndaviraMusic"));
    // The start time separates the stop sounds of this spin from anything heard earlier.
    const std::int64_t spin = clock.nowMs();
    force(nullScreen);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    std::vector<float> stops;
    for (const PlayedSound& sound : audio.played) {
        if (sound.at >= spin && sound.name == "SoundStopSpin") stops.push_back(sound.mix.pan);
    }
    ASSERT_EQ(stops.size(), 5u);
    // The pan must rise from reel to reel, from left to right. With five reels, index 2 is the
    // middle one and sounds in the centre.
    for (std::size_t reel = 1; reel < stops.size(); ++reel) EXPECT_GT(stops[reel], stops[reel - 1]);
    EXPECT_FLOAT_EQ(stops[2], 0.0f);
    EXPECT_TRUE(audio.isPlaying("SoundOndaviraMusic"));
    EXPECT_EQ(std::count_if(audio.played.begin(), audio.played.end(),
                            [](const PlayedSound& sound) { return sound.name == "SoundOndaviraMusic"; }),
              1);  // one track from the opening on, through every sweep
}

TEST_F(SlotPageTest, AWaitingWinsLoopStepsDownAfterThreePassesWithTheMusicLoweredUnderIt) {
    start();
    force(threeZerosOnLine1);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(winPendingStatus));
    ASSERT_TRUE(audio.isPlaying("SoundWait"));
    EXPECT_FLOAT_EQ(audio.gainOf("SoundWait"), 1.0f);
    EXPECT_TRUE(client->soundManager().music().isDucked());
    // The length comes from the sound catalogue, so the test still fits if the recording is
    // replaced by a longer or shorter one.
    const std::int64_t pass = catalogue->sound("SoundWait")->durationMs();
    // Ten milliseconds before the third pass ends the gain is still full. The next step covers
    // those ten and the whole fade, so the lowered gain has been reached.
    advance(3 * pass - 10);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundWait"), 1.0f);
    advance(10 + SoundManager::stepDownFadeMs);
    EXPECT_FLOAT_EQ(audio.gainOf("SoundWait"), SoundManager::steppedDownGain);
    advance(40000);  // it keeps playing, quieter, for as long as the win waits
    EXPECT_TRUE(audio.isPlaying("SoundWait"));
    EXPECT_EQ(page().status(), winPendingStatus);
    // Taking the win is what finally ends the loop.
    press(7);
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    EXPECT_FALSE(audio.isPlaying("SoundWait"));
}

}  // namespace
}  // namespace qs::test

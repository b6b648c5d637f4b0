/*
 * These tests cover how a win is presented, counted up and, when large enough, celebrated. A
 * forced screen or a planted pending win leads to a presentation whose length follows its sounds;
 * the page then waits with status 1 for the press that takes the win. The take credits the account
 * at once, while the plaque and the credits text catch up tick by tick. The big win overlay lies
 * on top of this and must not alter it, which is checked by playing the same round with and
 * without it and comparing snapshots.
 */
#include "slot_page_fixture.h"

#include <algorithm>

#include "slots/engine/page/slot_page_texts.h"

namespace qs::test {
namespace {

// At 1720 ms the reels have stopped and the presentation has just begun, so its first sounds carry
// this time.
constexpr int spinMs = 43 * 40;

// Only one credit takes the singular; 11 and 21 are plural as English has them.
TEST(SlotPageTexts, CreditsWonTakeTheSingularForOneOnly) {
    const std::vector<std::pair<int, std::string>> cases{
        {1, "1 CREDIT WON"},    {11, "11 CREDITS WON"}, {21, "21 CREDITS WON"},
        {12, "12 CREDITS WON"}, {51, "51 CREDITS WON"}, {2500, "2,500 CREDITS WON"},
    };
    for (const auto& [credits, message] : cases) {
        EXPECT_EQ(creditsWonMessage(credits), message);
    }
    EXPECT_EQ(freeGamesMessage(16, 30), "16 OF 30 FREE GAMES");
}

TEST_F(SlotPageTest, FiveWildsOnLine1AtBet2RingThenPlayTheirOwnSound) {
    start();
    page().controller().setBet(1);
    force(fiveWildsOnLine1);
    press(7);
    advance(spinMs);
    // Taken after the spin, so the sounds of the reels are left out of the lists compared below.
    const std::int64_t shown = loop.now();
    // Five wilds pay 9000 times the bet per line, here 2. The stake is 18 credits, so the win is a
    // thousand times the total bet.
    EXPECT_EQ(game().paid(), 18000);
    EXPECT_EQ(text("win_action_type_txt"), "LINE PAYS");
    EXPECT_EQ(text("win_action_paid_txt"), "18,000");
    EXPECT_EQ(text("message_mc.message_txt"), "18,000 CREDITS WON");
    EXPECT_EQ(winPlaque(), "WIN 18,000");
    auto* lines = dynamic_cast<Container*>(page().findPart("lines_win_mc"));
    ASSERT_EQ(lines->numChildren(), 1u);
    auto* lineClip = dynamic_cast<MovieClip*>(lines->childAt(0));
    EXPECT_EQ(lineClip->currentFrame(), 1);
    EXPECT_EQ(lineClip->findAs<MovieClip>("line_mc")->currentFrame(), 6);
    // Every marked symbol plays its win animation.
    for (int reel = 0; reel < 5; ++reel) {
        auto* picture = dynamic_cast<MovieClip*>(page().reels().getSlotMc(reel, 1)->childAt(0));
        EXPECT_TRUE(picture->isPlaying());
    }
    // 18000 is a thousand times the bet: the epic win's fanfare sounds with the ring.
    EXPECT_EQ(soundsSince(shown), (std::vector<std::string>{"SoundEpicWin", "SoundRing2"}));
    // The ring plays for 3569 ms before the symbol's own sound starts. That lasts another 2242 ms,
    // and the page stays busy until it is over.
    advance(3569);
    EXPECT_EQ(soundsSince(shown), (std::vector<std::string>{"SoundEpicWin", "SoundRing2", "SoundOVSlot11"}));
    EXPECT_EQ(page().status(), -1);
    advance(2242);
    EXPECT_EQ(page().status(), 1);
    EXPECT_EQ(lines->numChildren(), 0u);
    EXPECT_EQ(text("win_action_paid_txt"), "");
    EXPECT_EQ(audio.played.back().name, "SoundWait");
    // The winning symbols glow until the win is taken, then rest.
    EXPECT_TRUE(page().pictureAt(1)->isPlaying());
    press(7);
    for (int reel = 0; reel < 5; ++reel) {
        // The index is the cell number, so row 1 of the five reels is cells 1, 4, 7, 10 and 13.
        MovieClip* picture = page().pictureAt(reel * 3 + 1);
        EXPECT_FALSE(picture->isPlaying());
        EXPECT_EQ(picture->currentFrame(), 1);
    }
}

TEST_F(SlotPageTest, RingsStartAtAHundredCredits) {
    struct Case {
        int betIndex;  // three 0s pay 5 x bet
        int win;
        std::vector<std::string> sounds;
        int duration;
    };
    // At 100 credits a ring of 1136 ms comes first and the 743 ms follow it. At 25 credits there
    // is no ring and the 743 ms are the whole presentation.
    const std::vector<Case> cases{
        {7, 100, {"SoundRing0"}, 1136 + 743},  // bet 20
        {4, 25, {"SoundWin1"}, 743},           // bet 5
    };
    for (const Case& item : cases) {
        start();
        page().controller().setBet(item.betIndex);
        force(threeZerosOnLine1);
        press(7);
        advance(spinMs);
        EXPECT_EQ(game().paid(), item.win);
        // The clock has not moved since the presentation began, so only the sound that opens it is
        // in the list; a later one would not be.
        EXPECT_EQ(soundsSince(loop.now()), item.sounds);
        advance(item.duration - 10);
        EXPECT_EQ(page().status(), -1) << item.win;
        advance(10);
        EXPECT_EQ(page().status(), 1) << item.win;
    }
}

TEST_F(SlotPageTest, TwoScattersAloneMakeOneScatterAction) {
    start();
    page().controller().setBet(0);
    Screen twoScatters = nullScreen;
    // Cells 0 and 7 lie on reels 0 and 2. Symbol 12 is the scatter, which pays here without
    // standing on one line or on neighbouring reels.
    twoScatters[0] = 12;
    twoScatters[7] = 12;
    force(twoScatters);
    press(7);
    advance(spinMs);
    ASSERT_EQ(page().currentWinActions().size(), 1u);
    EXPECT_EQ(page().currentWinActions()[0].type, WinActionType::scatter);
    EXPECT_EQ(text("win_action_type_txt"), "SCATTER PAYS");
    EXPECT_EQ(text("win_action_paid_txt"), "18");  // 2 x 9 lines x bet 1
}

// 100 credits counted at 40 ms: 100, 88, 78, 69, ... left to take.
TEST_F(SlotPageTest, TakingAHundredCountsUpInTwentySevenTicks) {
    start();
    // A pending win is put into the state and the page reopened on it, which reaches the offer
    // without a spin.
    game().setPaid(100);
    game().isTaken = false;
    reopenGame();
    ASSERT_EQ(page().status(), 1);
    press(7);
    EXPECT_EQ(terminal().credits(), 10000 + 1000);  // credited at once
    EXPECT_EQ(audio.played.back().name, "SoundTakeSlow");
    std::vector<std::string> left;
    int fastAt = 0;
    for (int tick = 1; tick <= 27; ++tick) {
        advance(40);
        left.push_back(winPlaque());
        // Once the fast sound has been played, played() stays true, so the zero check keeps the
        // first tick on which that was so.
        if (fastAt == 0 && played("SoundTakeFast")) {
            fastAt = tick;
        }
        if (tick < 27) {
            EXPECT_EQ(page().status(), -1) << tick;
        }
    }
    // The first tick still shows the full amount. After it the steps shrink with what is left: 12,
    // then 10, then 9.
    EXPECT_EQ(std::vector<std::string>(left.begin(), left.begin() + 4),
              (std::vector<std::string>{"WIN 100", "WIN 88", "WIN 78", "WIN 69"}));
    // The last tick replaces the countdown with the closing message and turns the page idle in the
    // same step.
    EXPECT_EQ(left.back(), "WINNER PAID 100");
    EXPECT_EQ(fastAt, 17);
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(text("credits_txt"), "1,100");
    EXPECT_EQ(frameOf("message_mc"), 2);
}

TEST_F(SlotPageTest, SmallWinsCountDownByOne) {
    start();
    game().setPaid(4);
    game().isTaken = false;
    reopenGame();
    press(7);
    std::vector<std::string> shown;
    for (int tick = 1; tick <= 5; ++tick) {
        advance(40);
        // The two texts are recorded together because they must add up: credits shown plus credits
        // left is 1,004 on each counting tick.
        shown.push_back(winPlaque() + "|" + text("credits_txt"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"WIN 4|1,000", "WIN 3|1,001", "WIN 2|1,002", "WIN 1|1,003",
                                               "WINNER PAID 4|1,004"}));
}

TEST_F(SlotPageTest, CreditsArrivingDuringTheCountUpShowAtOnce) {
    start();
    game().setPaid(50);
    game().isTaken = false;
    reopenGame();
    press(7);
    // The first tick leaves all 50 to count; the one after the bonus takes 6 and leaves 44.
    advance(40);
    terminal().apply({.money = {.credits = 2000}});  // a bonus from outside
    client->showCredits();         // silenced during the count-up
    advance(40);
    EXPECT_EQ(text("credits_txt"), "1,206");  // 1250 credits now, 44 of 50 still to count
}

}  // namespace
}  // namespace qs::test

namespace qs::test {
namespace {

// What the round and the account are at a moment: everything the player's
// money and the game's course consist of.
struct RoundSnapshot {
    // Milliseconds since the round began, not clock time, so that two rounds played one after the
    // other can be compared.
    std::int64_t at;
    Money credits;
    // Filled with the bank's units, so a difference in what the bank gained or paid shows up here.
    double maxWin;
    Money paid;
    int status;
    // The last record saved up to this moment, or empty if there has been none.
    std::string saved;
    // The names of the pending timeouts, so that a timer added by the celebration would count as a
    // difference.
    std::vector<std::string> timers;

    // The comparison covers all members, and the double must match exactly: both rounds have to do
    // the same arithmetic.
    bool operator==(const RoundSnapshot&) const = default;
};

class BigWinTest : public SlotPageTest {
protected:
    // Five wilds on line 1 at bet 1 and 9 lines: 9000, a thousand times the bet,
    // with START pressed during the presentation and again to take the win.
    std::vector<RoundSnapshot> playBigWin(bool celebrate, std::vector<bool>* shown = nullptr) {
        // Records left by an earlier round would otherwise show up in the first snapshots of this
        // one.
        saved.clear();
        start();
        page().setCelebratesBigWins(celebrate);
        page().controller().setBet(0);
        force(fiveWildsOnLine1);
        const std::int64_t begin = clock.nowMs();
        std::vector<RoundSnapshot> snapshots;
        for (int step = 0; step < 150; ++step) {
            // Step 0 starts the spin, step 35 presses at 3500 ms during the presentation, and step
            // 120 takes the win at 12000 ms. The press comes before the clock moves, so snapshot
            // 35 already shows its effect.
            if (step == 0 || step == 35 || step == 120) press(7);
            advance(100);
            snapshots.push_back({clock.nowMs() - begin, terminal().credits(), terminal().bank().units(), game().paid(),
                                 page().status(), saved.empty() ? "" : saved.back(),
                                 client->intervalsHolder().timeoutNames()});
            if (shown) shown->push_back(page().bigWinOverlay().isShown());
        }
        return snapshots;
    }
};

TEST_F(BigWinTest, ABigWinsCelebrationChangesNoMoneyStatusOrTimingOfItsRound) {
    std::vector<bool> shown;
    const std::vector<RoundSnapshot> with = playBigWin(true, &shown);
    const std::vector<RoundSnapshot> without = playBigWin(false);
    EXPECT_EQ(with, without);
    // If the overlay never appeared, find() would give the end of the list, 150, and the check
    // below would fail.
    const auto first = std::find(shown.begin(), shown.end(), true) - shown.begin();
    EXPECT_LT(first, 35);     // with the presentation's start
    EXPECT_TRUE(shown[34]);
    EXPECT_FALSE(shown[35]);  // START skipped it
    EXPECT_EQ(with.back().status, idleStatus);
    EXPECT_EQ(with.back().credits, without.back().credits);
}

TEST_F(BigWinTest, TheCelebrationCountsUpWithItsTitleAndSoundAndStartSkipsIt) {
    start();
    page().controller().setBet(0);
    force(fiveWildsOnLine1);
    press(7);
    const BigWinOverlay& overlay = page().bigWinOverlay();
    // The overlay is awaited in steps of 50 ms for at most 5 seconds, so a missing one fails the
    // assertion and does not hang the test.
    for (int step = 0; step < 100 && !overlay.isShown(); ++step) advance(50);
    ASSERT_TRUE(overlay.isShown());
    advance(1000);
    const MovieClip& art = *overlay.clip();
    EXPECT_EQ(art.name, "big_win_mc");
    EXPECT_EQ(dynamic_cast<const MovieClip*>(art.find("title_mc"))->currentFrame(), static_cast<int>(BigWinLevel::epic));
    std::string digits = dynamic_cast<const TextField*>(art.find("win_txt"))->text();
    // stoll stops at the first character that is not a digit, so a text such as 1,234 would read
    // as 1 with its comma left in.
    std::erase(digits, ',');
    const std::int64_t counted = std::stoll(digits);
    // One second in, the count must be under way and not yet finished, so it lies strictly between
    // 0 and 9000.
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, 9000);
    EXPECT_TRUE(played("SoundEpicWin"));
    EXPECT_EQ(input().caption(7), "SKIP");
    EXPECT_TRUE(client->soundManager().music().isDucked());
    // While the overlay is up this button only skips it. The win is neither taken nor offered
    // sooner.
    press(7);
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(page().status(), busyStatus);  // the presentation goes on
    ASSERT_TRUE(advanceUntilStatus(winPendingStatus));
    EXPECT_NE(input().caption(7), "SKIP");
}

TEST_F(BigWinTest, TheLevelFollowsTheWinAgainstTheTotalBetAndCountsEndOnTheWin) {
    struct Case {
        Money win;
        Money totalBet;
        BigWinLevel level;
    };
    // The level depends on win divided by total bet: 135 / 9 = 15 is the first big win, 450 / 9 =
    // 50 the first mega win, and 900 / 9 = 100 is epic. One credit less than a limit stays on the
    // level below. A total bet of 0 gives no level.
    for (const Case c : {Case{134, 9, BigWinLevel::none}, Case{135, 9, BigWinLevel::big}, Case{449, 9, BigWinLevel::big},
                         Case{450, 9, BigWinLevel::mega}, Case{900, 9, BigWinLevel::epic}, Case{5, 0, BigWinLevel::none}}) {
        EXPECT_EQ(bigWinLevel(c.win, c.totalBet), c.level) << c.win << " on " << c.totalBet;
    }
    Money last = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        const Money shown = BigWinOverlay::countAt(4321, frame, 90);
        // The count may stand still between frames but must not run backwards.
        EXPECT_GE(shown, last);
        last = shown;
    }
    EXPECT_EQ(last, 4321);
    // Frame 72 of 90 is four fifths of the way, and the full amount is already reached there.
    EXPECT_EQ(BigWinOverlay::countAt(4321, 72, 90), 4321);  // it stands at the total before the end
}

TEST_F(BigWinTest, AFreeGamesTotalIsCelebratedAtItsEnd) {
    start();
    page().controller().setBet(0);
    force(threeScatters);
    // The screen with three scatters is used by the paid spin and the next fifteen by the free
    // games, in the order queued. The eighth free game brings the big win.
    for (int spin = 0; spin < 15; ++spin) force(spin == 7 ? fiveWildsOnLine1 : nullScreen);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(freeGamesWonStatus));
    press(7);
    bool shownAtTheEnd = false;
    for (int step = 0; step < 2000 && page().status() != winPendingStatus; ++step) {
        advance(50);
        // The win within the free games may raise the overlay too. Requiring that no free games
        // are left counts only a showing at their end, and the flag stays set once it has been
        // seen.
        shownAtTheEnd = shownAtTheEnd || (game().freeGames == 0 && page().bigWinOverlay().isShown());
    }
    EXPECT_TRUE(shownAtTheEnd);
    // The loop also ends after 2000 steps, so the status is checked to make sure it was reached
    // and not just waited for.
    EXPECT_EQ(page().status(), winPendingStatus);
    EXPECT_FALSE(page().bigWinOverlay().isShown());
}

}  // namespace
}  // namespace qs::test

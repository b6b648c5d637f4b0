#include "slot_page_fixture.h"

#include "slots/engine/page/slot_page_texts.h"

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;

TEST(SlotPageTexts, CreditsWonTakeTheSingularAfterADigitOne) {
    const std::vector<std::pair<int, std::string>> cases{
        {1, "1 CREDIT WON"},    {11, "11 CREDIT WON"}, {21, "21 CREDIT WON"},
        {12, "12 CREDITS WON"}, {51, "51 CREDIT WON"}, {100, "100 CREDITS WON"},
    };
    for (const auto& [credits, message] : cases) {
        EXPECT_EQ(creditsWonMessage(credits), message);
    }
    EXPECT_EQ(freeGamesMessage(16, 30), "16 OF 30 FREE GAMES");
}

TEST_F(SlotPageTest, FiveWildsOnLine1AtBet2RingThenPlayTheirOwnSound) {
    start();
    page().setBet(1);
    force(fiveWildsOnLine1);
    press(7);
    advance(spinMs);
    const std::int64_t shown = loop.now();
    EXPECT_EQ(game().paid(), 18000);
    EXPECT_EQ(text("win_action_type_txt"), "LINE PAYS");
    EXPECT_EQ(text("win_action_paid_txt"), "18000");
    EXPECT_EQ(text("message_mc.message_txt"), "18000 CREDITS WON");
    EXPECT_EQ(text("win_txt"), "WIN 18000");
    auto* lines = dynamic_cast<Container*>(page().objectNamed("lines_win_mc"));
    ASSERT_EQ(lines->numChildren(), 1u);
    auto* lineClip = dynamic_cast<MovieClip*>(lines->childAt(0));
    EXPECT_EQ(lineClip->currentFrame(), 1);
    EXPECT_EQ(lineClip->findAs<MovieClip>("line_mc")->currentFrame(), 6);
    // Every marked symbol plays its win animation.
    for (int reel = 0; reel < 5; ++reel) {
        auto* picture = dynamic_cast<MovieClip*>(page().reels().getSlotMc(reel, 1)->childAt(0));
        EXPECT_TRUE(picture->isPlaying());
    }
    EXPECT_EQ(soundsSince(shown), (std::vector<std::string>{"SoundRing2"}));
    advance(3569);
    EXPECT_EQ(soundsSince(shown), (std::vector<std::string>{"SoundRing2", "SoundOVSlot11"}));
    EXPECT_EQ(page().status(), -1);
    advance(2242);
    EXPECT_EQ(page().status(), 1);
    EXPECT_EQ(lines->numChildren(), 0u);
    EXPECT_EQ(text("win_action_paid_txt"), "");
    EXPECT_EQ(audio.played.back().name, "SoundWait");
}

TEST_F(SlotPageTest, RingsStartAtAHundredCredits) {
    struct Case {
        int betIndex;  // three 0s pay 5 x bet
        int win;
        std::vector<std::string> sounds;
        int duration;
    };
    const std::vector<Case> cases{
        {7, 100, {"SoundRing0"}, 1136 + 743},  // bet 20
        {4, 25, {"SoundWin1"}, 743},           // bet 5
    };
    for (const Case& item : cases) {
        start();
        page().setBet(item.betIndex);
        force(threeZerosOnLine1);
        press(7);
        advance(spinMs);
        EXPECT_EQ(game().paid(), item.win);
        EXPECT_EQ(soundsSince(loop.now()), item.sounds);
        advance(item.duration - 10);
        EXPECT_EQ(page().status(), -1) << item.win;
        advance(10);
        EXPECT_EQ(page().status(), 1) << item.win;
    }
}

TEST_F(SlotPageTest, TwoScattersAloneMakeOneScatterAction) {
    start();
    page().setBet(0);
    Screen twoScatters = nullScreen;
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
        left.push_back(text("win_txt"));
        if (fastAt == 0 && played("SoundTakeFast")) {
            fastAt = tick;
        }
        if (tick < 27) {
            EXPECT_EQ(page().status(), -1) << tick;
        }
    }
    EXPECT_EQ(std::vector<std::string>(left.begin(), left.begin() + 4),
              (std::vector<std::string>{"WIN 100", "WIN 88", "WIN 78", "WIN 69"}));
    EXPECT_EQ(left.back(), "WINNER PAID 100");
    EXPECT_EQ(fastAt, 17);
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(text("credits_txt"), "1100");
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
        shown.push_back(text("win_txt") + "|" + text("credits_txt"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"WIN 4|1000", "WIN 3|1001", "WIN 2|1002", "WIN 1|1003",
                                               "WINNER PAID 4|1004"}));
}

TEST_F(SlotPageTest, CreditsArrivingDuringTheCountUpShowAtOnce) {
    start();
    game().setPaid(50);
    game().isTaken = false;
    reopenGame();
    press(7);
    advance(40);
    terminal().addCredits(2000);  // a bonus from outside
    client->showCredits();         // silenced during the count-up
    advance(40);
    EXPECT_EQ(text("credits_txt"), "1206");  // 1250 credits now, 44 of 50 still to count
}

}  // namespace
}  // namespace qs::test

#include "slot_page_fixture.h"
#include "client/money_text.h"

#include "client/sound_manager.h"
#include "slots/games/regalune/regalune.h"

#include <algorithm>

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;

class RegalunePageTest : public SlotPageTest {
protected:
    static void SetUpTestSuite() {
        SlotPageTest::SetUpTestSuite();
        Regalune::registerArt(*catalogue);
    }

    void SetUp() override {
        SlotPageTest::SetUp();
        gameId = 69;
        registry.registerGame(69, &Regalune::makePage);
    }

    // Opens the game at 9 lines and bet 1 (a fresh account would start at bet 5).
    void startAtBetOne() {
        start();
        page().controller().setBet(0);
    }

    SoundManager& sounds() const { return client->soundManager(); }

    long playedCount(const std::string& name, std::int64_t since = 0) const {
        const std::vector<std::string> names = soundsSince(since);
        return std::count(names.begin(), names.end(), name);
    }
};

// Three 10s on line 1 only: 25 x bet per line.
constexpr Screen threeTensOnLine1{1, 10, 3, 4, 10, 6, 7, 10, 1, 2, 3, 4, 5, 6, 7};

TEST_F(RegalunePageTest, WinsPlayTheSharedSoundsOnly) {
    struct Case {
        Screen screen;
        int betIndex;
        int win;
        std::vector<std::string> sounds;  // the ring first, the combination when it ends
        int duration;
    };
    const std::vector<Case> cases{
        {fiveWildsOnLine1, 1, 18000, {"SoundEpicWin", "SoundRing2", "SoundWin3"}, 3569 + 4330},  // 1000 x the bet
        {threeTensOnLine1, 0, 25, {"SoundWin1"}, 743},
    };
    for (const Case& item : cases) {
        startAtBetOne();
        page().controller().setBet(item.betIndex);
        force(item.screen);
        press(7);
        advance(spinMs);
        const std::int64_t shown = loop.now();
        EXPECT_EQ(game().paid(), item.win);
        EXPECT_EQ(text("win_action_paid_txt"), creditsAmount(item.win));
        advance(item.duration - 10);
        EXPECT_EQ(soundsSince(shown), item.sounds) << item.win;
        EXPECT_EQ(page().status(), -1) << item.win;
        advance(10);
        EXPECT_EQ(page().status(), 1) << item.win;
    }
}

TEST_F(RegalunePageTest, AStakeOfNinetyRaisesTheBankBy85Point5WhateverThePercentage) {
    startAtBetOne();
    terminal().percentage = 90;  // Ondavira's stake would raise the bank by 81 now
    const double bank = terminal().bank().units();
    force(nullScreen);
    press(7);  // 9 lines at bet 1: 90 money units
    EXPECT_DOUBLE_EQ(terminal().bank().units(), bank + 85.5);
    EXPECT_EQ(terminal().credits(), 10000 - 90);
}

TEST_F(RegalunePageTest, TheFreeGamesMusicPlaysOnFromTheKeyToTheFinalMessage) {
    startAtBetOne();
    force(threeScatters);
    press(7);
    advance(spinMs);
    // The trigger spin keeps its reel loop through its win.
    EXPECT_EQ(game().freeGames, 15);
    EXPECT_EQ(sounds().backgroundSoundCount(), 1u);
    advance(743);  // the scatter win, SoundWin1
    EXPECT_EQ(audio.played.back().name, "SoundRGBonusStart");
    EXPECT_EQ(sounds().backgroundSoundCount(), 0u);
    EXPECT_TRUE(isVisible("win_bonus_message_mc"));
    EXPECT_EQ(text("win_bonus_message_mc.win_txt"), "45");

    // The announcement stays 5700 ms before the game waits for a key.
    advance(5700 - 10);
    EXPECT_EQ(page().status(), -1);
    advance(10);
    EXPECT_EQ(page().status(), 2);

    for (int spin = 1; spin <= 15; ++spin) {
        force(spin == 2 ? threeZerosOnLine1 : nullScreen);
    }
    const std::int64_t key = loop.now();
    press(4);
    EXPECT_EQ(soundsSince(key).front(), "SoundRGBonusGame");
    advance(2 * spinMs);  // a spin without a win, then one of 5 x 3
    EXPECT_EQ(winPlaque(), "WIN 60");
    EXPECT_EQ(text("win_bonus_message_mc.win_txt"), "60");
    while (!(isVisible("main_bonus_message_mc") && frameOf("main_bonus_message_mc.message_mc") == 2)) {
        ASSERT_EQ(sounds().backgroundSoundCount(), 1u) << "at " << loop.now() - key << " ms";
        ASSERT_LT(loop.now() - key, 60000);
        advance(10);
    }
    EXPECT_EQ(playedCount("SoundRGBonusGame", key), 1);
    EXPECT_EQ(playedCount("SoundReeling", key), 0);
    EXPECT_EQ(audio.played.back().name, "SoundRGBonusEnd");
    EXPECT_EQ(sounds().backgroundSoundCount(), 0u);
    EXPECT_FALSE(isVisible("win_bonus_message_mc"));
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.win_txt"), "60");

    // The total stays 3800 ms.
    advance(3800 - 10);
    EXPECT_EQ(page().status(), -1);
    advance(10);
    EXPECT_EQ(page().status(), 1);
}

TEST_F(RegalunePageTest, ARetriggerRestartsTheMusicAfterItsKey) {
    startAtBetOne();
    force(threeScatters);
    press(7);
    ASSERT_TRUE(advanceUntilStatus(2));
    force(threeScatters);
    press(4);
    ASSERT_TRUE(advanceUntilStatus(2));
    EXPECT_EQ(game().freeGames, 30);
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 3);
    EXPECT_EQ(sounds().backgroundSoundCount(), 0u);  // the announcement removed the music
    const std::int64_t key = loop.now();
    force(nullScreen);
    press(4);
    EXPECT_EQ(playedCount("SoundRGBonusGame", key), 1);
    EXPECT_EQ(sounds().backgroundSoundCount(), 1u);
}

}  // namespace
}  // namespace qs::test

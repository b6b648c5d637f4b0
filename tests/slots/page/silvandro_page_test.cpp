#include "slot_page_fixture.h"

#include "slots/games/silvandro/page/silvandro_hooks.h"
#include "slots/games/silvandro/silvandro.h"

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;

// One scatter on each of reels 0, 2 and 4 and no line win in the base game;
// in free games line 8 reads wild, 3, wild: 5 x bet per line.
constexpr Screen threeScatters{9, 1, 2, 3, 4, 0, 1, 9, 3, 4, 0, 2, 0, 3, 9};
// Four 0s on line 1 only: 20 x bet per line.
constexpr Screen fourZerosOnLine1{1, 0, 2, 3, 0, 4, 2, 0, 1, 4, 0, 3, 3, 1, 2};

class SilvandroPageTest : public SlotPageTest {
protected:
    static void SetUpTestSuite() {
        SlotPageTest::SetUpTestSuite();
        Silvandro::registerArt(*catalogue);
    }

    void SetUp() override {
        SlotPageTest::SetUp();
        gameId = 14;
        registry.registerGame(14, &Silvandro::makePage);
    }

    // Opens the game at 9 lines and bet 1 (a fresh account would start at bet 5),
    // on the stage, whose display frames play the multiplication animation.
    void startAtBetOne() {
        stage.removeChildren();
        start();
        stage.addChild(client->display());
        page().controller().setBet(0);
    }

    SilvandroProperties& state() const { return terminal().gameState<SilvandroProperties>(Silvandro::id); }
    SilvandroHooks& silvandro() const { return page().hooksAs<SilvandroHooks>(); }

    // Plays from the base game with the given screens forced in turn, pressing
    // a key at every award, until the end message shows.
    void playUntilTheEndMessage(const std::vector<Screen>& screens) {
        for (const Screen& screen : screens) {
            force(screen);
        }
        press(7);
        for (int waited = 0; !(isVisible("main_bonus_message_mc") &&
                               frameOf("main_bonus_message_mc.message_mc") == 2);
             waited += 10) {
            ASSERT_LT(waited, 600000);
            if (page().status() == 2) {
                press(4);
            }
            advance(10);
        }
    }

    // Triggers free games from the base game at bet 1 and waits for the key.
    void triggerFreeGames() {
        startAtBetOne();
        force(threeScatters);
        press(7);
        ASSERT_TRUE(advanceUntilStatus(2));
    }

    std::vector<Screen> nulls(int count) const { return std::vector<Screen>(count, nullScreen); }
};

TEST_F(SilvandroPageTest, TheAwardRaisesTheMultiplierAndShowsItsMessage) {
    startAtBetOne();
    EXPECT_FALSE(isVisible("bonus_multi_mc"));
    EXPECT_FALSE(isVisible("bonus_multi_animation_mc"));
    EXPECT_EQ(frameOf("background_mc.top_mc"), 1);
    EXPECT_EQ(frameOf("background_mc.bottom_mc"), 1);
    force(threeScatters);
    press(7);
    advance(spinMs);
    EXPECT_EQ(game().paid(), 0);
    EXPECT_EQ(silvandro().bonusMultiplier(), 2);
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 1);
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.multi_txt"), "All prizes x 2");
    EXPECT_TRUE(isVisible("bonus_multi_mc"));
    EXPECT_EQ(text("bonus_multi_mc.bonus_multi_txt"), "x 2");
    EXPECT_EQ(frameOf("background_mc.top_mc"), 2);
    EXPECT_EQ(frameOf("background_mc.bottom_mc"), 2);
    EXPECT_EQ(audio.played.back().name, "SoundSVBonusStart");
    // The base game's scatters win with their first picture.
    auto* scatter = dynamic_cast<MovieClip*>(page().reels().getSlotMc(2, 1)->childAt(0));
    EXPECT_EQ(scatter->currentLabel(), "f1");
    advance(5000 - 10);
    EXPECT_EQ(page().status(), -1);
    advance(10);
    EXPECT_EQ(page().status(), 2);
}

TEST_F(SilvandroPageTest, ALineWinInFreeGamesIsShownAsDrawnThenMultiplied) {
    triggerFreeGames();
    force(fourZerosOnLine1);
    for (const Screen& screen : nulls(9)) {
        force(screen);
    }
    press(4);
    EXPECT_EQ(game().paid(), 40);  // 20 x bet 1 x 2
    advance(spinMs);
    EXPECT_EQ(text("win_action_paid_txt"), "20");
    EXPECT_EQ(text("message_mc.message_txt"), "20 CREDITS WON");
    EXPECT_EQ(winPlaque(), "WIN 20");
    EXPECT_FALSE(isVisible("bonus_multi_animation_mc"));

    // After the entry's own sound (four 0s: SoundWin2, 1718 ms) the multiplication plays.
    advance(1718);
    EXPECT_TRUE(isVisible("bonus_multi_animation_mc"));
    EXPECT_EQ(text("bonus_multi_animation_mc.multi_mc.multi_txt"), "x 2");
    EXPECT_EQ(text("win_action_paid_txt"), "20");
    const std::int64_t animating = loop.now();
    for (int waited = 0; isVisible("bonus_multi_animation_mc"); waited += 10) {
        ASSERT_LT(waited, 3000);
        advance(10);
    }
    EXPECT_EQ(text("win_action_paid_txt"), "40");
    EXPECT_EQ(text("message_mc.message_txt"), "40 CREDITS WON");
    EXPECT_EQ(winPlaque(), "WIN 40");
    EXPECT_EQ(soundsSince(animating), (std::vector<std::string>{"SoundSVBonusWin"}));

    // The next entry, here the next free spin, follows 600 ms later.
    advance(590);
    EXPECT_EQ(text("message_mc.message_txt"), "40 CREDITS WON");
    advance(10);
    EXPECT_EQ(text("message_mc.message_txt"), "2 OF 10 FREE GAMES");
    EXPECT_EQ(game().paid(), 40);
}

TEST_F(SilvandroPageTest, AnAwardOnTheFourthFreeGameStartsAFreshSetAtTheNextMultiplier) {
    triggerFreeGames();
    for (const Screen& screen : nulls(3)) {
        force(screen);
    }
    force(threeScatters);
    press(4);
    advance(4 * spinMs);
    EXPECT_EQ(game().paid(), 10);  // line 8: 5 x bet 1 x 2
    EXPECT_EQ(state().freeGamesMulti, 3);
    EXPECT_EQ(game().freeGame, 0);
    EXPECT_EQ(game().freeGames, 10);
    EXPECT_EQ(state().freeGamesTotal, 4);
    ASSERT_TRUE(advanceUntilStatus(2));
    EXPECT_EQ(silvandro().bonusMultiplier(), 3);
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 1);
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.multi_txt"), "All prizes x 3");
    EXPECT_EQ(text("bonus_multi_mc.bonus_multi_txt"), "x 3");
    // Free games have started: the scatters won with their free-games picture.
    auto* scatter = dynamic_cast<MovieClip*>(page().reels().getSlotMc(4, 2)->childAt(0));
    EXPECT_EQ(scatter->currentLabel(), "f3");

    force(fourZerosOnLine1);
    press(4);
    EXPECT_EQ(text("message_mc.message_txt"), "1 OF 10 FREE GAMES");
    EXPECT_EQ(state().freeGamesTotal, 5);
    EXPECT_EQ(game().paid(), 10 + 60);  // 20 x bet 1 x 3
}

TEST_F(SilvandroPageTest, TheEndMessageCountsEveryFreeGameOfTheRound) {
    struct Case {
        std::vector<Screen> freeSpins;
        std::string played;
    };
    std::vector<Screen> twentyOne{threeScatters};
    for (const Screen& screen : nulls(9)) {
        twentyOne.push_back(screen);
    }
    twentyOne.push_back(threeScatters);
    for (const Screen& screen : nulls(10)) {
        twentyOne.push_back(screen);
    }
    std::vector<Screen> eleven{threeScatters};
    for (const Screen& screen : nulls(10)) {
        eleven.push_back(screen);
    }
    const std::vector<Case> cases{
        {nulls(10), "10 free games played"},
        {twentyOne, "21 free game played"},
        {eleven, "11 free games played"},
    };
    for (const Case& item : cases) {
        startAtBetOne();
        std::vector<Screen> screens{threeScatters};
        screens.insert(screens.end(), item.freeSpins.begin(), item.freeSpins.end());
        playUntilTheEndMessage(screens);
        EXPECT_EQ(text("main_bonus_message_mc.message_mc.free_games_txt"), item.played);
        EXPECT_EQ(state().freeGamesTotal, 0);
        EXPECT_EQ(silvandro().bonusMultiplier(), 1);
        EXPECT_EQ(audio.played.back().name, "SoundSVBonusEnd");
        advance(5000);
        // A round that won something waits for it to be taken; one that won nothing ends idle.
        EXPECT_EQ(page().status(), game().paid() > 0 ? 1 : 0) << item.played;
        EXPECT_FALSE(isVisible("bonus_multi_mc"));
        EXPECT_EQ(frameOf("background_mc.top_mc"), 1);
        EXPECT_EQ(frameOf("background_mc.bottom_mc"), 1);
    }
}

}  // namespace
}  // namespace qs::test

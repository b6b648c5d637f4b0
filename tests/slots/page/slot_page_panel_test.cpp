/*
 * The tests here check what the ten lit buttons say and what happens when another view covers the
 * game. They press buttons or send key events, let the fake clock run to a given status, and then
 * read the captions or the page's state. Since a caption depends on the status, each one is read
 * only after the status it belongs to has been reached.
 */
#include "slot_page_fixture.h"

namespace qs::test {
namespace {

std::vector<std::string> captions(const InputInterface& panel) {
    std::vector<std::string> shown;
    // The position in the result is the button code, so an expected list reads from button 0 to
    // button 9.
    for (int button = 0; button < 10; ++button) {
        shown.push_back(panel.caption(button));
    }
    return shown;
}

void key(Stage& stage, Key key) {
    // A full stroke is sent, down and then up, so that no key is left held for the next one.
    stage.key({KeyEvent::Kind::down, key, false});
    stage.key({KeyEvent::Kind::up, key, false});
}

// What the lit buttons say through a round: a win, the double-up, the take.
TEST_F(SlotPageTest, TheLitButtonsSayWhatTheyDoThroughARound) {
    start();
    page().controller().setBet(0);
    EXPECT_EQ(captions(input()), (std::vector<std::string>{"EXIT", "PAY TABLE", "PLAY 1", "PLAY 3", "PLAY 5",
                                                           "PLAY 7", "PLAY 9", "SPIN", "NEXT BET", "HIGHEST"}));
    force(threeZerosOnLine1);
    press(7);
    EXPECT_EQ(captions(input()), std::vector<std::string>(10, "")) << "nothing to press while the reels spin";
    ASSERT_TRUE(advanceUntilStatus(winPendingStatus));
    EXPECT_EQ(input().caption(7), "TAKE");
    EXPECT_EQ(input().caption(8), "GAMBLE");
    EXPECT_EQ(input().caption(0), "");

    press(8);
    ASSERT_TRUE(advanceUntilStatus(gambleStatus));
    EXPECT_EQ(captions(input()),
              (std::vector<std::string>{"", "", "RED", "", "", "", "BLACK", "TAKE", "", ""}));
    press(7);
    EXPECT_EQ(input().caption(7), "") << "the take counts with the panel dark";
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    EXPECT_EQ(input().caption(7), "SPIN");
}

TEST_F(SlotPageTest, AutoplaySaysStopAndTheInfoPagesSayWhereInfoLeads) {
    start();
    page().controller().setBet(0);
    // Forced screens are used up one per spin. Three are queued so that a further autoplay spin
    // would also be free of wins.
    for (int spin = 0; spin < 3; ++spin) {
        force(nullScreen);
    }
    press(17);
    // Autoplay waits 1000 ms before its first spin, so 1200 ms lands inside that spin.
    advance(1200);
    ASSERT_TRUE(page().isAutoPlay());
    EXPECT_EQ(captions(input()), (std::vector<std::string>{"", "", "", "", "", "", "", "STOP", "", ""}));
    press(7);
    ASSERT_TRUE(advanceUntilStatus(idleStatus));

    for (const char* caption : {"NEXT PAGE", "NEXT PAGE", "CLOSE"}) {  // pay table, rules, history
        press(1);
        ASSERT_TRUE(advanceUntilStatus(infoPageStatus));
        EXPECT_EQ(input().caption(1), caption);
    }
}

// Escape means "lobby" in the game, but first closes the info pages.
TEST_F(SlotPageTest, EscapeOnTheInfoPagesReturnsToTheGame) {
    start();
    press(1);
    key(stage, Key::escape);  // while the page slides in nothing is taken
    ASSERT_TRUE(advanceUntilStatus(infoPageStatus));
    EXPECT_EQ(page().className, "OndaviraGame");
    key(stage, Key::escape);
    EXPECT_EQ(page().status(), idleStatus);
    EXPECT_EQ(page().currentInfoPageMc(), nullptr);
    // Leaving for the lobby is carried out by the loop and not inside the key event. Running the
    // loop once without moving time would bring out a page change queued by mistake.
    advance(0);
    EXPECT_EQ(page().className, "OndaviraGame");
    key(stage, Key::escape);
    advance(0);
    EXPECT_EQ(client->pageLoader().page()->status(), 0);
    // Status 0 belongs to the lobby as well as to the idle game, so the type of the page has to
    // settle which one is open.
    EXPECT_EQ(dynamic_cast<SlotPage*>(client->pageLoader().page()), nullptr) << "now Escape leaves the game";
}

// The settings page covers the game: an autoplay ends after the spin in
// progress, which finishes as decided; one that was only starting never begins.
TEST_F(SlotPageTest, OpeningTheSettingsEndsAnAutoplay) {
    start();
    page().controller().setBet(0);
    for (int spin = 0; spin < 3; ++spin) {
        force(nullScreen);
    }
    press(17);
    client->openSettings();
    // The settings open during the 1000 ms wait, so the pending timer must be gone; otherwise it
    // would start a spin beneath them.
    EXPECT_FALSE(client->intervalsHolder().hasTimeout(page().names().beginAutoPlay));
    EXPECT_FALSE(page().isAutoPlay());
    EXPECT_EQ(page().status(), idleStatus);
    EXPECT_EQ(terminal().credits(), 10000);
    client->closeSettings();

    press(17);
    advance(1200);
    ASSERT_TRUE(page().isAutoPlay());
    client->openSettings();
    EXPECT_FALSE(page().isAutoPlay());
    EXPECT_FALSE(input().stopCtrlBlocking());
    ASSERT_TRUE(advanceUntilStatus(idleStatus));
    // Nine lines at bet 1 cost 9 credits, which is 90 money units.
    EXPECT_EQ(terminal().credits(), 10000 - 90) << "one spin, and no more";
    // The round has reached idle, but the button stays dark until the settings close.
    EXPECT_FALSE(input().isLit(7)) << "still covered";
    client->closeSettings();
    EXPECT_TRUE(input().isLit(7));
}

}  // namespace
}  // namespace qs::test

#include "slot_round_controller_fixture.h"

// Each way an autoplay ends by itself, on the manual clock: its spins
// played, the loss limit, a single win above the win limit, free games, the
// balance; the spins left shown as it goes.

namespace qs::test {
namespace {

class AutoPlayTest : public SlotRoundControllerTest {
protected:
    void SetUp() override {
        SlotRoundControllerTest::SetUp();
        game().lines = 9;
        game().betPerLine = 1;
    }

    void choose(const AutoPlayOptions& options) {
        PlayerSettings settings = client->playerSettings();
        settings.autoPlay = options;
        client->changeSettings(settings);
    }
    void begin() {
        round().onInput(panel::autoPlay);
        advance(Ondavira::presentation().autoPlayDelay);
        ASSERT_TRUE(round().isAutoPlay());
    }
    // The reels stop on the screens the test forces (a plain screen when none is left).
    int spinsUntilItEnds(int most = 200) {
        int spins = 1;
        while (round().isAutoPlay() && spins < most) {
            round().reelsStopped();
            if (view.pending) {
                round().winPassEnded();
                view.finish();  // the take's count-up
            }
            spins += round().isAutoPlay() ? 1 : 0;
        }
        return spins;
    }
    int spinsShown() const { return static_cast<int>(std::count(view.seen.begin(), view.seen.end(), "spin")); }
};

TEST_F(AutoPlayTest, ACountedAutoplayShowsItsSpinsLeftAndEndsAfterTheLast) {
    choose({.spins = 10});
    begin();
    EXPECT_EQ(view.shownSpinsLeft, 9) << "the first spin is under way";
    for (int left = 8; left >= 0; --left) {
        round().reelsStopped();
        ASSERT_TRUE(round().isAutoPlay());
        EXPECT_EQ(view.shownSpinsLeft, left);
    }
    round().reelsStopped();
    EXPECT_FALSE(round().isAutoPlay());
    EXPECT_EQ(spinsShown(), 10);
    EXPECT_EQ(view.ended, std::vector<AutoPlayEnd>{AutoPlayEnd::spinsPlayed});
    EXPECT_EQ(round().status(), idleStatus);
    EXPECT_EQ(view.shownSpinsLeft, AutoPlayRun::untilStopped) << "the marker is gone";
}

// 9 credits a spin against a limit of 100: the eleventh spin takes the fall
// to 99, a twelfth would pass the limit.
TEST_F(AutoPlayTest, TheLossLimitIsNeverPassed) {
    choose({.lossLimit = 100});
    const Money start = terminal().credits();
    begin();
    EXPECT_EQ(spinsUntilItEnds(), 11);
    EXPECT_EQ(start - terminal().credits(), 99 * terminal().denomination);
    EXPECT_EQ(view.ended, std::vector<AutoPlayEnd>{AutoPlayEnd::lossLimit});
}

// Three zeros pay 5 credits: a limit of 5 lets the autoplay go on, 4 ends it after the take.
TEST_F(AutoPlayTest, AWinAboveTheWinLimitEndsItOnceTaken) {
    for (const long long limit : {5LL, 4LL}) {
        view.ended.clear();
        choose({.spins = 3, .winLimit = limit});
        ASSERT_EQ(round().forceNextScreen(threeZerosOnLine1), "");
        view.hasWins = true;
        begin();
        round().reelsStopped();
        round().winPassEnded();
        view.hasWins = false;
        view.finish();  // the take's count-up
        EXPECT_EQ(round().isAutoPlay(), limit == 5) << limit;
        if (limit == 5) {
            EXPECT_EQ(view.seen.back(), "spin") << "the next spin at once";
            spinsUntilItEnds();
            EXPECT_EQ(view.ended, std::vector<AutoPlayEnd>{AutoPlayEnd::spinsPlayed});
        } else {
            EXPECT_EQ(view.ended, std::vector<AutoPlayEnd>{AutoPlayEnd::winLimit});
            EXPECT_EQ(game().paid(), 5);
            EXPECT_TRUE(game().isTaken);
            EXPECT_EQ(round().status(), idleStatus);
        }
    }
}

TEST_F(AutoPlayTest, AnAwardOfFreeGamesEndsItWhenChosenAndTheFreeGamesWaitForAKey) {
    choose({.stopOnFreeGames = true});
    ASSERT_EQ(round().forceNextScreen(threeScatters), "");
    view.hasWins = true;
    begin();
    round().reelsStopped();
    round().winPassEnded();
    EXPECT_FALSE(round().isAutoPlay());
    EXPECT_EQ(view.ended, std::vector<AutoPlayEnd>{AutoPlayEnd::freeGames});
    view.finish();  // the award
    EXPECT_EQ(round().status(), freeGamesWonStatus);
    round().onInput(panel::info);
    EXPECT_FALSE(round().isAutoPlay()) << "the free games play without the autoplay";
}

TEST_F(AutoPlayTest, WithoutTheChoiceFreeGamesPlayUnderTheAutoplayAndItGoesOnAfter) {
    choose({});
    ASSERT_EQ(round().forceNextScreen(threeScatters), "");
    view.hasWins = true;
    begin();
    round().reelsStopped();
    round().winPassEnded();
    view.finish();  // the award
    round().onInput(panel::info);
    EXPECT_TRUE(round().isAutoPlay());
    EXPECT_TRUE(view.ended.empty());
}

// 9 credits a spin and 40 credits left: four spins, then the balance ends it.
TEST_F(AutoPlayTest, ABalanceThatCoversNoMoreSpinsEndsIt) {
    terminal().apply({.money = {.credits = 400 - terminal().credits()}});
    choose({});
    begin();
    EXPECT_EQ(spinsUntilItEnds(), 4);
    EXPECT_EQ(view.ended, std::vector<AutoPlayEnd>{AutoPlayEnd::balance});
    EXPECT_EQ(terminal().credits(), 40);
}

TEST_F(AutoPlayTest, StartEndsItAndSaysNothing) {
    choose({.spins = 25});
    begin();
    round().onInput(panel::start);
    EXPECT_FALSE(round().isAutoPlay());
    EXPECT_TRUE(view.ended.empty());
}

// A change of the choices counts from the next autoplay, not the one under way.
TEST_F(AutoPlayTest, TheChoicesAreTakenAsItBegins) {
    choose({.spins = 10});
    begin();
    choose({.spins = 25});
    EXPECT_EQ(spinsUntilItEnds(), 10);
}

}  // namespace
}  // namespace qs::test

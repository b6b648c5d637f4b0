#include "slot_round_controller_fixture.h"

namespace qs::test {
namespace {

TEST_F(SlotRoundControllerTest, ASpinWithoutAWinStakesAndGoesBackToIdle) {
    ASSERT_EQ(round().status(), idleStatus);
    const Money before = terminal().credits();
    spinOn(nullScreen, false);
    EXPECT_EQ(terminal().credits(), before - SlotRound::stakeOf(game()) * 10);
    EXPECT_EQ(round().status(), idleStatus);
    EXPECT_TRUE(view.saw("no wins"));
    EXPECT_EQ(view.seen.back(), "prompt 2");
}

TEST_F(SlotRoundControllerTest, AWinWaitsToBeTakenAndIsCountedIntoTheBalance) {
    spinOn(threeZerosOnLine1, true);
    round().winPassEnded();
    EXPECT_EQ(round().status(), winPendingStatus);
    EXPECT_TRUE(view.saw("doublings 5"));
    EXPECT_TRUE(view.saw("wait sound"));
    const Money before = terminal().credits();
    round().onInput(panel::start);
    EXPECT_EQ(round().status(), busyStatus);
    EXPECT_EQ(terminal().credits(), before + game().paid() * 10) << "the money moves at the take";
    view.finish();  // the count-up is over
    EXPECT_EQ(round().status(), idleStatus);
    EXPECT_TRUE(view.saw("paid " + std::to_string(game().paid())));
}

// The bank cannot pay a doubling: it is lost without a draw, the card stays
// 600 ms, then the round is idle and the win gone.
TEST_F(SlotRoundControllerTest, ALostDoublingEndsTheRoundAfterTheCardsWait) {
    spinOn(threeZerosOnLine1, true);
    round().winPassEnded();
    setBank(0);
    round().onInput(panel::bet);
    ASSERT_EQ(view.seen.back(), "double-up opens");
    EXPECT_EQ(round().status(), busyStatus);
    view.finish();  // the panel has slid in
    ASSERT_EQ(round().status(), gambleStatus);
    round().onInput(panel::black);
    EXPECT_EQ(view.seen.back(), "lost");
    EXPECT_EQ(round().phase(), SlotPhase::doubleUpCard);
    EXPECT_EQ(game().paid(), 0);
    EXPECT_TRUE(input().isCtrlBlocked()) << "the card is on show";
    advance(Ondavira::presentation().waitContinueGambleTimeout - 1);
    EXPECT_EQ(round().status(), gambleStatus);
    advance(1);
    EXPECT_EQ(round().status(), idleStatus);
    EXPECT_TRUE(view.saw("double-up closes"));
    EXPECT_FALSE(input().isCtrlBlocked());
}

// Autoplay starts after its delay, spins on by itself, and START stops it.
TEST_F(SlotRoundControllerTest, AutoplayStartsAfterItsDelayAndStopsOnStart) {
    round().onInput(panel::autoPlay);
    EXPECT_TRUE(view.saw("autoplay on"));
    EXPECT_FALSE(round().isAutoPlay());
    advance(Ondavira::presentation().autoPlayDelay);
    ASSERT_TRUE(round().isAutoPlay());
    EXPECT_EQ(view.seen.back(), "spin");
    round().reelsStopped();  // no win: the next spin follows at once
    EXPECT_EQ(view.seen.back(), "spin");
    round().onInput(panel::start);
    EXPECT_FALSE(round().isAutoPlay());
    EXPECT_TRUE(view.saw("autoplay off"));
}

// Three scatters: the award, the wait for a key, then fifteen free spins that
// stake nothing and end in their total.
// The phases tell apart what the busy status covers.
TEST_F(SlotRoundControllerTest, FreeGamesWaitForAKeyAndPlayThroughToTheirTotal) {
    spinOn(threeScatters, true);
    EXPECT_EQ(round().phase(), SlotPhase::wins);
    round().winPassEnded();
    ASSERT_EQ(view.seen.back(), "award");
    EXPECT_EQ(round().phase(), SlotPhase::award);
    view.finish();
    ASSERT_EQ(round().status(), freeGamesWonStatus);
    EXPECT_EQ(round().phase(), SlotPhase::awardWait);
    const Money balance = terminal().credits();
    round().onInput(panel::info);  // any key
    EXPECT_EQ(view.seen.back(), "free spin 1");
    EXPECT_EQ(round().phase(), SlotPhase::freeSpin);
    view.hasWins = false;
    for (int spin = 2; spin <= 15; ++spin) {
        round().reelsStopped();
        ASSERT_EQ(view.seen.back(), "free spin " + std::to_string(spin));
        ASSERT_EQ(round().phase(), SlotPhase::freeSpin);
    }
    round().reelsStopped();
    EXPECT_EQ(view.seen.back(), "total");
    EXPECT_EQ(std::string(slotPhaseName(round().phase())), "free-games-total");
    EXPECT_EQ(terminal().credits(), balance);
    advance(Ondavira::presentation().waitHideBonusTimeout);
    EXPECT_EQ(round().status(), winPendingStatus) << "the scatter win waits to be taken";
    EXPECT_EQ(round().phase(), SlotPhase::winPending);
}

}  // namespace
}  // namespace qs::test

/*
 * Checks that Regalune shares its pay table and reel distribution with Ondavira while having
 * settings of its own, and that the bank's share of a stake and the scatter stops come out as
 * expected.
 */
#include "slots/games/regalune/math/regalune_math.h"

#include "slots/engine/math/slot_round.h"
#include "slots/engine/math/win_actions.h"
#include "slots/games/ondavira/math/ondavira_math.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

TEST(RegaluneTest, PlaysOndavirasMath) {
    const SlotTables& regalune = regaluneTables();
    const SlotTables& ondavira = ondaviraTables();
    EXPECT_EQ(regalune.gameId, 69);
    EXPECT_EQ(regalune.payTable, ondavira.payTable);
    EXPECT_EQ(regalune.distributionArray, ondavira.distributionArray);
    // Compares the distributions the two math objects use, besides the table arrays they come
    // with.
    EXPECT_EQ(regaluneMath().slotsDistribution(), ondaviraMath().slotsDistribution());
    EXPECT_EQ(regalune.nullSpinDivisor, 131);
    EXPECT_EQ(regalune.freeGames, 15);
    EXPECT_EQ(regalune.bonusMulti, 3);
}

TEST(RegaluneTest, StakeRaisesTheBankByAFixedFactor) {
    // One expected figure for three percentages shows that the account's payoutPercentage has no
    // effect on this game's bank.
    for (const double percentage : {95.0, 90.0, 50.0}) {
        RegaluneProperties state;
        PlainSlotAccount account(10000, 0.0);
        account.payoutPercentage = percentage;
        RandomSource random(1);
        SlotRound(regaluneMath(), state, account).spin(random);
        EXPECT_DOUBLE_EQ(account.bank().units(), 85.5) << percentage;
    }
}

TEST(RegaluneTest, ScattersStopWithSuspenseInTheirOrder) {
    // Cells run reel by reel, three to a reel, so the 12s at indexes 0, 3 and 6 are on reels 0, 1
    // and 2. Their stops number 1, 2, 3, and reels without one give 0.
    const Screen screen{12, 0, 1, 12, 0, 1, 12, 0, 1, 2, 3, 4, 2, 3, 4};
    EXPECT_EQ(regaluneMath().triggerStops(screen), (std::array<int, 5>{1, 2, 3, 0, 0}));
}

}  // namespace
}  // namespace qs

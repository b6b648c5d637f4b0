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
    EXPECT_EQ(regaluneMath().slotsDistribution(), ondaviraMath().slotsDistribution());
    EXPECT_EQ(regalune.nullSpinDivisor, 131);
    EXPECT_EQ(regalune.freeGames, 15);
    EXPECT_EQ(regalune.bonusMulti, 3);
}

TEST(RegaluneTest, StakeRaisesTheBankByAFixedFactor) {
    for (const double percentage : {95.0, 90.0, 50.0}) {
        RegaluneProperties state;
        PlainSlotAccount account(10000, 0.0);
        account.payoutPercentage = percentage;
        RandomSource random(1);
        SlotRound(regaluneMath(), state, account).spin(random);
        EXPECT_DOUBLE_EQ(account.maxWin(), 85.5) << percentage;
    }
}

TEST(RegaluneTest, WinsPlayTheSharedSounds) {
    const SlotTables& tables = regaluneTables();
    const WinSound wilds = winSound(tables, 11, 5, 18000);
    EXPECT_EQ(tables.combsSounds[wilds.ring], "Ring2");
    EXPECT_EQ(tables.combsSounds[wilds.combination], "Win3");
    EXPECT_EQ(wilds.duration, 3569 + 4330);
    const WinSound tens = winSound(tables, 10, 3, 25);
    EXPECT_EQ(tables.combsSounds[tens.combination], "Win1");
    EXPECT_EQ(tens.duration, 743);
}

TEST(RegaluneTest, ScattersSoundWithItsOwnStem) {
    const Screen screen{12, 0, 1, 12, 0, 1, 12, 0, 1, 2, 3, 4, 2, 3, 4};
    const auto sounds = regaluneMath().stopSounds(screen);
    EXPECT_EQ(sounds[0], "RGBonusSlot1");
    EXPECT_EQ(sounds[2], "RGBonusSlot3");
}

}  // namespace
}  // namespace qs

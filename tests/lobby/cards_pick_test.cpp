/*
 * Checks the cards bonus rules without opening a page: a fixed deal goes into the pick decision,
 * so that slot, value, win and account change can be worked out by hand, and the deal itself is
 * checked through seeded random sources.
 */
#include "lobby/cards_pick.h"

#include "account/common.h"
#include "lobby/cards_bonus_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace qs {
namespace {

// What each ticket spends and wins on the same card.
TEST(CardPickTest, SpendsTheTicketAndPaysTheValueTimesItsMultiplier) {
    struct Case {
        int ticket;
        AccountChange spent;  // the change without its credits
    };
    const Case cases[] = {
        {0, {.freeTicketTime = 1800000000}},
        {1, {.tickets = {-1, 0, 0}}},
        {2, {.tickets = {0, -1, 0}}},
        {3, {.tickets = {0, 0, -1}}},
    };
    // Reversing 0, 1, 2, ... puts slot 0 at the last index, which is card 15 as long as cardsCount
    // is 16.
    std::vector<int> order(CardsBonusTables::cardsCount);
    std::iota(order.begin(), order.end(), 0);
    std::reverse(order.begin(), order.end());  // card 15 hides slot 0, the 1000
    for (const Case& c : cases) {
        const CardPick pick = decideCardPick(c.ticket, order, 15, 1800000000, 10);
        const Money win = 1000 * Money{Common::cardsBonusMultiplier[static_cast<std::size_t>(c.ticket)]};
        EXPECT_EQ(pick.slot, 0) << c.ticket;
        EXPECT_EQ(pick.value, 1000) << c.ticket;
        EXPECT_EQ(pick.win, win) << c.ticket;
        AccountChange expected = c.spent;
        // The win is in credits and the account change in money units, so at denomination 10 a win
        // of 1000 adds 10000.
        expected.money.credits = win * 10;
        EXPECT_EQ(pick.change, expected) << c.ticket;
    }
}

TEST(CardPickTest, DealsEveryValueOnceFromTheSourceGiven) {
    // Two sources share one seed, because drawing moves a source on and a second deal from it need
    // not match.
    RandomSource first(4);
    RandomSource second(4);
    const std::vector<int> order = dealCards(first);
    EXPECT_EQ(dealCards(second), order);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int slot = 0; slot < CardsBonusTables::cardsCount; ++slot) {
        EXPECT_EQ(sorted[static_cast<std::size_t>(slot)], slot);
    }
}

}  // namespace
}  // namespace qs

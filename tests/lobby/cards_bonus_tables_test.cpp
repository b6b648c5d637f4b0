/*
 * Checks that button codes and cards map onto each other, that other codes give -1, and that the
 * win text shows a product for bought tickets and a plain amount for the free one.
 */
#include "lobby/cards_bonus_tables.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

TEST(CardsBonusTables, EachCardsCodePicksThatCard) {
    for (int card = 0; card < CardsBonusTables::cardsCount; ++card) {
        const int code = CardsBonusTables::cardsButtonsIndexes[static_cast<std::size_t>(card)];
        EXPECT_EQ(CardsBonusTables::cardForCode(code), card) << card;
    }
}

TEST(CardsBonusTables, CodesWithoutACardPickNothing) {
    for (int code : {0, 2, 10, 12, -1, 20}) {
        EXPECT_EQ(CardsBonusTables::cardForCode(code), -1) << code;
    }
    EXPECT_EQ(CardsBonusTables::cardForCode(13), 1);
}

TEST(CardsBonusWinText, BoughtTicketsShowTheProductAndTheFreeOneTheWin) {
    // Ticket 3 multiplies by 150: 125 x 150 = 18,750.
    EXPECT_EQ(cardsBonusWinText(3, 125, 18750), "125 x 150 = 18,750");
    EXPECT_EQ(cardsBonusWinText(1, 500, 12500), "500 x 25 = 12,500");
    EXPECT_EQ(cardsBonusWinText(0, 1000, 1000), "1,000");
}

}  // namespace
}  // namespace qs

/*
 * Checks the lobby's balance text, where ten money units make one whole: 255 reads "25.50".
 */
#include "account/balance_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qs {
namespace {

TEST(LobbyBalanceText, ShowsMoneyUnitsOverTenWithTwoDecimals) {
    // -5 is the delicate case: dividing by ten in integers gives 0, which would lose the minus
    // sign.
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "0.00"},     {5, "0.50"},     {9, "0.90"},           {10, "1.00"},
        {25, "2.50"},    {255, "25.50"},  {10000, "1000.00"},    {2147483647, "214748364.70"},
        {-5, "-0.50"},   {-255, "-25.50"}};
    for (const auto& [moneyUnits, expected] : cases) {
        EXPECT_EQ(lobbyBalanceText(moneyUnits), expected) << moneyUnits;
    }
}

}  // namespace
}  // namespace qs

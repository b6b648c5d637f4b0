#pragma once

#include "account/random_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

// Tables and helpers shared by every page, and the application's one random
// source. Everything here is touched from the event thread only.
//
// There is no deep-copy helper: the tables are std::array and std::vector
// values, and copying one already copies everything it holds.
class Common {
public:
    Common() = delete;

    // Positions of the ticket products in the store's product-id list.
    static constexpr int bronzeTicketPurchaseIDIndex = 8;
    static constexpr int silverTicketPurchaseIDIndex = 9;
    static constexpr int goldTicketPurchaseIDIndex = 10;

    // Bronze, silver, gold: credits a bought ticket adds to the bank, and its price in dollars.
    static constexpr std::array<int, 3> cardsBonusCredits{5000, 10000, 30000};
    static constexpr std::array<int, 3> cardsBonusPrice{3, 5, 15};
    // Free, bronze, silver, gold: multiplier of the picked card's value.
    static constexpr std::array<int, 4> cardsBonusMultiplier{1, 25, 50, 150};

    // Bets per line in credits, smallest first; the bet table of every slot game.
    static constexpr std::array<int, 14> quillonBets{1, 2, 3, 4, 5, 10, 15, 20, 30, 40, 50, 100, 200, 300};

    // By the account's currencyId.
    static constexpr std::array<std::string_view, 3> currenciesTitles{"CHP", "EUR", "RUR"};

    // The largest bet per line that the balance (in whole credits, possibly
    // fractional) covers for 20 spins on every played line; 1 if none does.
    static int initQuillonBet(double credits, int lines);

    // +1 or -1 at random (a plain draw from `random`); never "equal".
    static int randCompare(RandomSource& random);

    // 0..count-1 in an order chosen by randCompare. A merge sort asks a
    // bounded number of questions whatever the answers are.
    static std::vector<int> shuffleIndexes(int count, RandomSource& random);

    // Countdown text "h:mm:ss" of a number of seconds; hours are not wrapped
    // and a negative count shows as 0:00:00.
    static std::string secToString(std::int64_t seconds);

    // Uniform in [0, 1); plain = false takes the next value of the shared pool.
    static double rand(bool plain = true);
    // Uniform integer in min..max.
    static int randRange(int min, int max, bool plain = true);

    // Restarts the random source from a seed, with an empty pool, so that a
    // run can be reproduced. Unseeded, the source starts from system entropy.
    static void seed(std::uint64_t seed);
    static RandomSource& randomSource();
};

}  // namespace qs

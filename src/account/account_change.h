#pragma once

#include "account/money.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qs {

// Money moved by one outcome: into the balance and into the bank (negative
// amounts move out of them).
struct MoneyChange {
    Money credits = 0;  // money units
    double bank = 0;    // money units

    bool operator==(const MoneyChange&) const = default;
};

// Everything one outcome changes in the account: what the decisions (a
// purchase, a card picked, a gamble settled, a bonus) return and the account
// applies in one step (Terminal::apply), which saves once.
struct AccountChange {
    MoneyChange money{};
    std::array<int, 3> tickets{};  // bronze, silver, gold: bought (+) or spent (-)
    std::optional<std::int64_t> freeTicketTime{};  // server seconds a new free-ticket period starts at
    bool firstDeposit = false;         // a credit pack was bought: the next one is not doubled
    std::optional<int> allinCounter{};   // the All-In streak's new value

    bool operator==(const AccountChange&) const = default;
};

}  // namespace qs

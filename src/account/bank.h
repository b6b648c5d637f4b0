#pragma once

#include "account/money.h"

namespace qs {

// The bank: the money units that outcomes may still pay out. Stakes raise it
// by a share of what they take (95 % of 9 credits is 85.5 units), so it holds
// fractions and is a double: the saved record writes it as the shortest
// decimal that reads back to the same double, so a restart restores it to
// the last bit, and every sum below is the one the record was written from.
// Only the account changes it (Terminal::apply); everything else reads it.
class Bank {
public:
    constexpr Bank() = default;
    constexpr explicit Bank(double units) : value(units) {}

    constexpr double units() const { return value; }
    // Whether an outcome paying `amount` money units stays within the bank.
    constexpr bool covers(double amount) const { return amount <= value; }
    // The bank after a change of `units` (negative: paid out of it).
    constexpr Bank changedBy(double units) const { return Bank(value + units); }

    constexpr bool operator==(const Bank&) const = default;

private:
    double value = 20000;
};

}  // namespace qs

#pragma once

#include <cstdint>
#include <stdexcept>

namespace qs {

// Money units (a credit is `denomination` of them), and counts of credits:
// 64 bits, so that no balance, stake or win the game can reach wraps.
using Money = std::int64_t;

// The largest balance a gamble may bring about, in money units (10^14
// credits): the gamble page, the one place where money multiplies without
// end, refuses a bet whose win would pass it, and four times this limit is
// still exact in the bank's double. Everything else adds bounded amounts.
inline constexpr Money maxBalance = 1'000'000'000'000'000;

// The largest balance a saved record reads as itself (beyond it, as this
// limit): a thousand times the gamble's limit, so that every balance play can
// reach reads back the same (passing maxBalance by purchases, bonuses and
// wins, the bounded amounts, would take billions of them), and still far
// inside 64 bits, so that no such amount added to it can wrap.
inline constexpr Money maxRecordBalance = 1'000'000'000'000'000'000;

// a + b, or std::overflow_error: a sum past the 64-bit range is a fault, never
// a number to carry on with.
inline Money addMoney(Money a, Money b) {
    constexpr Money largest = INT64_MAX;
    constexpr Money smallest = INT64_MIN;
    if ((b > 0 && a > largest - b) || (b < 0 && a < smallest - b)) {
        throw std::overflow_error("money past the 64-bit range");
    }
    return a + b;
}

// a / b rounded down (a negative balance shows as the credit below it); b > 0.
inline Money floorDiv(Money a, Money b) {
    const Money quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

}  // namespace qs

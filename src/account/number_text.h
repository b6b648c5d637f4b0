#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

// Numbers read from the start of a saved field: "12abc" reads 12, "abc" and ""
// read nothing. Only a leading '-' is taken as a sign; the record never holds
// '+' or spaces, so a field starting with one is not a number.

// Digits beyond the 64-bit range saturate rather than fail, so that a huge
// count still reads as "very large" and not as "absent".
std::optional<std::int64_t> parseLeadingInteger(std::string_view text);

// Infinite and not-a-number values are refused: a bank that is not finite
// would lift every cap it is meant to enforce.
std::optional<double> parseLeadingReal(std::string_view text);

// The shortest text that reads back to the same value, written as people
// write numbers: 20000, 12.5, 0.001, and 1e+21 only for very large or very
// small values. Negative zero is written "0".
std::string formatReal(double value);

}  // namespace qs

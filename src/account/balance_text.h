#pragma once

#include <cstdint>
#include <string>

namespace qs {

// The balance as the lobby shows it: money units / 10 with two decimals, the second always
// 0 (0 reads "0.00", 10 "1.00", 255 "25.50").
std::string lobbyBalanceText(std::int64_t moneyUnits);

}  // namespace qs

#include "account/balance_text.h"

namespace qs {

std::string lobbyBalanceText(std::int64_t moneyUnits) {
    if (moneyUnits < 0) {
        // Written as the negative of the positive text, never "0.-50".
        return "-" + lobbyBalanceText(-moneyUnits);
    }
    if (moneyUnits < 10) {
        return "0." + std::to_string(moneyUnits) + "0";
    }
    std::string digits = std::to_string(moneyUnits);
    digits.insert(digits.size() - 1, ".");
    return digits + "0";
}

}  // namespace qs

#pragma once

#include "account/account_change.h"
#include "runtime/message.h"

#include <map>
#include <string>
#include <vector>

namespace qs {

// What a purchase the store has confirmed brings to the account.
struct PurchaseOutcome {
    enum class Kind { unknown, ticket, creditPack };

    Kind kind = Kind::unknown;  // unknown: no product of ours, nothing changes
    AccountChange change{};
    Message message{};  // what the player is told
};

// The purchase of `productId`. A ticket (positions 8 to 10 of the product
// ids) is one more bronze, silver or gold ticket and raises the bank by its
// credits; a credit pack (packCredits: credits by product id) adds its
// credits, doubled while firstDeposit is 0, and raises the bank by twice
// what the balance gets.
PurchaseOutcome decidePurchase(const std::string& productId, const std::vector<std::string>& productIds,
                               const std::map<std::string, int>& packCredits, int firstDeposit, int denomination);

// A notification bonus of `chips` credits; nothing for 0 or less.
AccountChange notificationBonus(int chips, int denomination);

}  // namespace qs

#pragma once

#include <string>
#include <vector>

#include "app/services/billing_service.h"

namespace qs {

// What a store says of each product of the game, by product id: title,
// what it gives and its price. Ids it does not know are left out.
std::vector<ItemDetails> storeItemDetails(const std::vector<std::string>& productIds);

}  // namespace qs

/*
 * Answers product queries from a fixed table held in the program. The table is built on the first
 * query from pack and ticket entries, whose titles and prices are formatted as text at that point,
 * and storeItemDetails then only looks ids up in it.
 */
#include "app/store_products.h"

#include <map>

#include "account/common.h"
#include "client/money_text.h"

namespace qs {

namespace {

// The remainder is padded to two digits: 1299 gives "$12.99" and 1205 gives "$12.05", not "$12.5".
// Expects an amount of zero or more.
std::string dollars(int cents) {
    auto text = std::to_string(cents % 100);
    return "$" + std::to_string(cents / 100) + "." + (text.size() < 2 ? "0" + text : text);
}

ItemDetails pack(const std::string& id, int credits, int cents) {
    return {id, creditsText(credits), "A pack of " + creditsText(credits, UnitCase::lower), dollars(cents)};
}

// The index picks both the credits and the price from Common's tables, so it has to be valid in
// both. The price is multiplied by 100 because dollars() takes cents.
ItemDetails ticket(const std::string& id, const std::string& kind, int index) {
    auto bank = creditsAmount(Common::cardsBonusCredits[index]);
    return {id, kind + " TICKET",
            "One " + kind + " cards-bonus ticket, worth " + bank + " credits to the bank",
            dollars(Common::cardsBonusPrice[index] * 100)};
}

const std::map<std::string, ItemDetails>& catalogue() {
    // Built once, on the first call, and only read afterwards.
    static const std::map<std::string, ItemDetails> items = [] {
        std::map<std::string, ItemDetails> made;
        for (const auto& item : {
                 pack("vrx1000chips", 1000, 99), pack("vrx2500chips", 2500, 199),
                 pack("vrx5000chips", 5000, 399), pack("vrx10000chips", 10000, 699),
                 pack("vrx20000chips", 20000, 1299), pack("vrx50000chips", 50000, 2999),
                 pack("vrx100000chips", 100000, 5499), pack("vrx200000chips", 200000, 9999),
                 ticket("vrxbronzeticket", "BRONZE", 0), ticket("vrxsilverticket", "SILVER", 1),
                 ticket("vrxgoldenticket", "GOLD", 2)}) {
            // Keyed by the item's own id; a repeated id would leave only the later entry.
            made[item.productId] = item;
        }
        return made;
    }();
    return items;
}

}  // namespace

std::vector<ItemDetails> storeItemDetails(const std::vector<std::string>& productIds) {
    std::vector<ItemDetails> items;
    // Results follow the order asked for and may be fewer than the ids, so match them by
    // productId, not by position.
    for (const auto& id : productIds) {
        if (auto found = catalogue().find(id); found != catalogue().end()) {
            items.push_back(found->second);
        }
    }
    return items;
}

}  // namespace qs

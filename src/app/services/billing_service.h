#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qs {

// What the store says about one product.
struct ItemDetails {
    std::string productId;
    std::string title;        // e.g. "2500 CREDITS"
    std::string description;
    std::string price;        // as the store shows it, e.g. "$2.99"
};

// The device store's billing service for consumable products. Every answer
// comes later as one of the events, on the event thread.
class BillingService {
public:
    virtual ~BillingService() = default;

    // Starts the service with the store's public key, which is handed over
    // unchanged; answers onReady or onNotSupported.
    virtual void start(const std::string& publicKey) = 0;
    // Answers onItemDetailsLoaded or onItemDetailsFailed.
    virtual void loadItemDetails(const std::vector<std::string>& productIds) = 0;
    // Runs the store's own purchase dialog; answers onPurchaseSucceeded or onPurchaseFailed.
    virtual void purchase(const std::string& productId) = 0;
    // Uses up a bought product so that it can be bought again.
    virtual void consume(const std::string& productId) = 0;

    std::function<void()> onReady;
    std::function<void()> onNotSupported;
    std::function<void(const std::vector<ItemDetails>& items)> onItemDetailsLoaded;
    std::function<void()> onItemDetailsFailed;
    std::function<void(const std::string& productId)> onPurchaseSucceeded;
    std::function<void(int errorCode, const std::string& productId)> onPurchaseFailed;
};

}  // namespace qs

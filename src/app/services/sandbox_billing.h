#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/services/billing_service.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"

namespace qs {

// A test store for the desktop: it describes the products it is given,
// shows its own confirm dialog over the game (`store_dialog_mc` on the stage
// with `buy_btn`, `cancel_btn` and `product_txt`; while it shows it takes
// every key: Return buys, Escape cancels), and answers with the real
// event kinds and error codes. A bought product stays owned until consumed;
// buying it again fails with code 7.
class SandboxBilling : public BillingService {
public:
    static constexpr int canceledCode = -1005;
    static constexpr int alreadyOwnedCode = 7;
    static constexpr int purchaseInProgressCode = 9454;

    struct Options {
        int failCode = 0;            // non-zero: every confirmed purchase fails with it
        bool failItemDetails = false;  // every details load fails
    };

    SandboxBilling(Stage& stage, std::vector<ItemDetails> products, Options options);
    ~SandboxBilling() override;

    void start(const std::string& publicKey) override;
    void loadItemDetails(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId) override;

    bool isDialogShown() const { return dialog != nullptr; }
    bool isOwned(const std::string& productId) const { return owned.count(productId) != 0; }
    const std::vector<std::string>& consumed() const { return consumedIds; }

private:
    const ItemDetails* find(const std::string& productId) const;
    void showDialog(const ItemDetails& item);
    void closeDialog();
    void answer(bool confirmed);
    bool dialogKey(const KeyEvent& event);
    void later(std::function<void()> task);

    Stage& stage;
    std::vector<ItemDetails> products;
    Options options;
    std::set<std::string> owned;
    std::vector<std::string> consumedIds;
    std::shared_ptr<MovieClip> dialog;
    std::string dialogProduct;
    Stage::ListenerId resizeListener = 0;
    Stage::ListenerId keyListener = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace qs

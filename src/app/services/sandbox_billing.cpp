/*
 * Plays the part of a device store inside the game's own window. A purchase either fails at once
 * or opens a dialog, whose buttons and keys both end in answer(); that closes the dialog and
 * decides the result. Results are posted to the stage's loop, so a caller gets its event after its
 * own call has returned. Ownership lives in memory and lasts until the product is consumed.
 */
#include "app/services/sandbox_billing.h"

#include <algorithm>
#include <utility>

#include "app/services/store_dialog.h"

namespace qs {

SandboxBilling::SandboxBilling(Stage& stageToUse, std::vector<ItemDetails> described, Options chosen)
    : stage(stageToUse), products(std::move(described)), options(chosen) {}

// The listeners and the dialog's buttons capture this object, so they must leave the stage with
// it. Clearing the flag stops tasks already posted.
SandboxBilling::~SandboxBilling() {
    *alive = false;
    if (dialog) {
        stage.removeListener(resizeListener);
        stage.removeListener(keyListener);
        stage.removeChild(dialog.get());
    }
}

// Store answers come as later events, never from inside the call that asked.
void SandboxBilling::later(std::function<void()> task) {
    // The task usually captures this service, which may be destroyed before the loop gets to it.
    // The weak pointer doesn't keep the flag alive, so the task is then dropped.
    stage.loop().post([weak = std::weak_ptr<bool>(alive), task = std::move(task)] {
        if (auto living = weak.lock(); living && *living) {
            task();
        }
    });
}

void SandboxBilling::start(const std::string& publicKey) {
    // The sandbox verifies nothing: the key is for a real store's signatures.
    static_cast<void>(publicKey);
    later([this] {
        if (onReady) {
            onReady();
        }
    });
}

void SandboxBilling::loadItemDetails(const std::vector<std::string>& productIds) {
    later([this, productIds] {
        if (options.failItemDetails) {
            if (onItemDetailsFailed) {
                onItemDetailsFailed();
            }
            return;
        }
        std::vector<ItemDetails> items;
        for (const auto& id : productIds) {
            // Unknown ids are left out, so the answer can be shorter than the request, or empty.
            if (const auto* item = find(id)) {
                items.push_back(*item);
            }
        }
        if (onItemDetailsLoaded) {
            onItemDetailsLoaded(items);
        }
    });
}

const ItemDetails* SandboxBilling::find(const std::string& productId) const {
    auto found = std::find_if(products.begin(), products.end(),
                              [&](const ItemDetails& item) { return item.productId == productId; });
    return found == products.end() ? nullptr : &*found;
}

void SandboxBilling::purchase(const std::string& productId) {
    auto fail = [this, productId](int code) {
        later([this, code, productId] {
            if (onPurchaseFailed) {
                onPurchaseFailed(code, productId);
            }
        });
    };
    const auto* item = find(productId);
    // An open dialog is tested first, so a second request gets the in-progress code even for an
    // unknown or owned product.
    if (dialog) {
        fail(purchaseInProgressCode);
    } else if (!item) {
        fail(4);  // item not available
    } else if (isOwned(productId)) {
        fail(alreadyOwnedCode);
    } else {
        showDialog(*item);
    }
}

void SandboxBilling::consume(const std::string& productId) {
    // An id that isn't owned is harmless to erase, but it is still added to the consumed list.
    owned.erase(productId);
    consumedIds.push_back(productId);
}

void SandboxBilling::showDialog(const ItemDetails& item) {
    dialogProduct = item.productId;
    auto text = item.title + "\n" + item.description + "\nPrice: " + item.price;
    dialog = makeStoreDialog(stage.width(), stage.height(), text, [this] { answer(true); },
                             [this] { answer(false); });
    stage.addChild(dialog);
    // The dialog's scale and position come from the stage size, so a resize builds a new one with
    // the same text. The purchase stays open.
    resizeListener = stage.addResizeListener([this, text](int width, int height) {
        stage.removeChild(dialog.get());
        dialog = makeStoreDialog(width, height, text, [this] { answer(true); },
                                 [this] { answer(false); });
        stage.addChild(dialog);
    });
    keyListener = stage.addKeyListener([this](const KeyEvent& event) { return dialogKey(event); });
}

bool SandboxBilling::dialogKey(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::down && !event.repeat) {
        if (event.key == Key::enter) {
            answer(true);
        } else if (event.key == Key::escape) {
            answer(false);
        }
    }
    return true;  // the game under the dialog gets no key
}

void SandboxBilling::closeDialog() {
    if (!dialog) {
        return;
    }
    stage.removeListener(resizeListener);
    stage.removeListener(keyListener);
    // Detached later: this runs inside the button's own click handler.
    auto closing = std::move(dialog);
    stage.loop().post([closing] {
        if (auto* parent = closing->parent()) {
            parent->removeChild(closing.get());
        }
    });
    // Until then it is neither seen nor clicked.
    closing->visible = false;
    closing->mouseEnabled = false;
}

void SandboxBilling::answer(bool confirmed) {
    // A second click or key after the first answer finds no dialog and is ignored.
    if (!dialog) {
        return;
    }
    auto productId = dialogProduct;
    closeDialog();
    // Tested before failCode, so cancelling reports canceledCode even when purchases are set to
    // fail.
    if (!confirmed) {
        later([this, productId] {
            if (onPurchaseFailed) {
                onPurchaseFailed(canceledCode, productId);
            }
        });
        return;
    }
    if (options.failCode != 0) {
        auto code = options.failCode;
        later([this, code, productId] {
            if (onPurchaseFailed) {
                onPurchaseFailed(code, productId);
            }
        });
        return;
    }
    // Owned before the event is delivered, so buying again in between already fails with
    // alreadyOwnedCode.
    owned.insert(productId);
    later([this, productId] {
        if (onPurchaseSucceeded) {
            onPurchaseSucceeded(productId);
        }
    });
}

}  // namespace qs

/*
 * Works out what a confirmed purchase or a notification bonus changes in the account, and returns
 * that change without applying it. decidePurchase looks among the ticket products first and the
 * credit packs second, then falls back to an outcome of unknown kind with an empty change. Prices
 * and packs count in credits, which are multiplied by the denomination on their way into the
 * change.
 */
#include "client/purchase_outcome.h"

#include "account/common.h"
#include "client/money_text.h"

#include <array>

namespace qs {

namespace {

// Bronze, silver, gold, by their positions in the product-id list.
constexpr std::array<int, 3> ticketProducts{Common::bronzeTicketPurchaseIDIndex, Common::silverTicketPurchaseIDIndex,
                                            Common::goldTicketPurchaseIDIndex};

Message ticketReady(int kind) {
    switch (kind) {
        case 0: return tr("BRONZE TICKET READY! PUSH GO!");
        case 1: return tr("SILVER TICKET READY! PUSH GO!");
        default: return tr("GOLD TICKET READY! PUSH GO!");
    }
}

// kind indexes the ticket counts and cardsBonusCredits alike, so both must keep the order of
// ticketProducts. Only the bank is raised here; the balance stays as it is.
PurchaseOutcome ticketPurchase(int kind, int denomination) {
    PurchaseOutcome outcome{.kind = PurchaseOutcome::Kind::ticket, .message = ticketReady(kind)};
    outcome.change.tickets[static_cast<std::size_t>(kind)] = 1;
    outcome.change.money.bank =
        static_cast<double>(Common::cardsBonusCredits[static_cast<std::size_t>(kind)]) * denomination;
    return outcome;
}

PurchaseOutcome packPurchase(int credits, int firstDeposit, int denomination) {
    const bool doubled = firstDeposit != 1;
    // With 5000 credits, denomination 2 and firstDeposit 0, added is 5000 * 2 * 2 = 20000 and the
    // bank rises by 40000, while the message names 5000 twice, before the denomination.
    const Money added = Money{credits} * denomination * (doubled ? 2 : 1);
    PurchaseOutcome outcome{.kind = PurchaseOutcome::Kind::creditPack};
    outcome.change.money = {.credits = added, .bank = static_cast<double>(added) * 2};
    outcome.change.firstDeposit = doubled;
    const std::string amount = creditsAmount(credits);
    outcome.message = doubled ? tr("%s + %s BONUS CREDITS ADDED", amount, amount) : tr("%s CREDITS ADDED", amount);
    return outcome;
}

}  // namespace

PurchaseOutcome decidePurchase(const std::string& productId, const std::vector<std::string>& productIds,
                               const std::map<std::string, int>& packCredits, int firstDeposit, int denomination) {
    for (int kind = 0; kind < static_cast<int>(ticketProducts.size()); ++kind) {
        const auto index = static_cast<std::size_t>(ticketProducts[static_cast<std::size_t>(kind)]);
        // The bounds check lets a product list too short to reach a ticket's position simply not
        // match it.
        if (index < productIds.size() && productIds[index] == productId) {
            return ticketPurchase(kind, denomination);
        }
    }
    if (const auto pack = packCredits.find(productId); pack != packCredits.end()) {
        return packPurchase(pack->second, firstDeposit, denomination);
    }
    return {.message = tr("UNDEFINED PURCHASE ID")};
}

AccountChange notificationBonus(int chips, int denomination) {
    AccountChange change;
    if (chips > 0) {
        change.money.credits = Money{chips} * denomination;
    }
    return change;
}

}  // namespace qs

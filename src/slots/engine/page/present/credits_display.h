#pragma once

#include "account/money.h"

#include <functional>

namespace qs {

class SlotScene;

// The balance in whole credits, the denomination and the currency as the
// page shows them, and the take: the win counted up into the balance.
class CreditsDisplay {
public:
    explicit CreditsDisplay(SlotScene& scene) : scene(scene) {}

    // Whole credits of the balance (a part of one credit is not shown).
    // The balance; the no-credits prompt turns idle once credits have come.
    void showCredits();
    void showDenomination();
    void showCurrency();
    // The pending win, already in the balance, counted from the win text into
    // the credits; `done` at the end of the count.
    void countTake(std::function<void()> done);

private:
    SlotScene& scene;
};

}  // namespace qs

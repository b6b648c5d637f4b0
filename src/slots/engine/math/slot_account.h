#pragma once

#include "account/money.h"

namespace qs {

// The part of the player's account a slot round reads and moves. The game page
// adapts the real account to it; the simulator plays on one of its own.
class SlotAccount {
public:
    virtual ~SlotAccount() = default;

    virtual Money credits() const = 0;  // balance, money units
    virtual void setCredits(Money value) = 0;
    virtual double maxWin() const = 0;  // the bank, money units
    virtual void setMaxWin(double value) = 0;
    virtual double percentage() const = 0;  // payout percentage, 95
    virtual int denomination() const = 0;   // money units per credit, 10

    // The changes between these are one step of a round (a spin's stake and
    // decision, a take, a doubling): an account that saves writes them, the
    // game state's included, as one record at endStep. Steps do not nest.
    virtual void beginStep() {}
    virtual void endStep() {}
};

// A plain in-memory account, for tests and whatever needs no saving.
class PlainSlotAccount : public SlotAccount {
public:
    PlainSlotAccount(Money credits, double maxWin) : balance(credits), bank(maxWin) {}

    Money credits() const override { return balance; }
    void setCredits(Money value) override { balance = value; }
    double maxWin() const override { return bank; }
    void setMaxWin(double value) override { bank = value; }
    double percentage() const override { return payoutPercentage; }
    int denomination() const override { return moneyPerCredit; }

    double payoutPercentage = 95.0;
    int moneyPerCredit = 10;

private:
    Money balance;
    double bank;
};

}  // namespace qs

#pragma once

#include "account/account_change.h"
#include "account/bank.h"
#include "account/game_round.h"
#include "account/money.h"

namespace qs {

// The part of the player's account a slot round reads and moves. The game page
// adapts the real account to it; the simulator plays on one of its own.
class SlotAccount {
public:
    virtual ~SlotAccount() = default;

    virtual Money credits() const = 0;  // balance, money units
    virtual Bank bank() const = 0;
    virtual double percentage() const = 0;  // payout percentage, 95
    virtual int denomination() const = 0;   // money units per credit, 10

    // Moves a round's money (a stake and its bank raise, a take), inside a step.
    virtual void apply(const MoneyChange& change) = 0;
    // Keeps the round's history entry after each of its steps (a new one gets
    // its id here). An account without a history keeps nothing.
    virtual void keepRound(GameRound&) {}

    // The changes between these are one step of a round (a spin's stake and
    // decision, a take, a doubling): an account that saves writes them, the
    // game state's included, as one record at endStep. Steps do not nest.
    virtual void beginStep() {}
    virtual void endStep() {}
};

// A plain in-memory account, for tests and whatever needs no saving.
class PlainSlotAccount : public SlotAccount {
public:
    PlainSlotAccount(Money credits, double bank) : balance(credits), bankUnits(bank) {}

    Money credits() const override { return balance; }
    Bank bank() const override { return bankUnits; }
    double percentage() const override { return payoutPercentage; }
    int denomination() const override { return moneyPerCredit; }
    void apply(const MoneyChange& change) override {
        balance = addMoney(balance, change.credits);
        bankUnits = bankUnits.changedBy(change.bank);
    }

    double payoutPercentage = 95.0;
    int moneyPerCredit = 10;

private:
    Money balance;
    Bank bankUnits;
};

}  // namespace qs

#pragma once

#include "account/terminal.h"
#include "slots/engine/math/slot_account.h"

namespace qs {

// The player's account as a slot round sees it: every change goes straight
// to the Terminal, which writes the record once at the end of each step. The
// end of a step always asks for a save, as the step may have changed only a
// game's state (a pending win the record folds in), which asks for none.
class TerminalSlotAccount : public SlotAccount {
public:
    explicit TerminalSlotAccount(Terminal& terminal) : account(terminal) {}

    Money credits() const override { return account.credits(); }
    Bank bank() const override { return account.bank(); }
    double percentage() const override { return account.percentage; }
    int denomination() const override { return account.denomination; }
    void apply(const MoneyChange& change) override { account.apply({.money = change}); }
    void keepRound(GameRound& round) override { account.history.keep(round); }
    void beginStep() override { account.holdSaves(); }
    void endStep() override {
        account.releaseSaves();
        account.onSave();
    }

private:
    Terminal& account;
};

}  // namespace qs

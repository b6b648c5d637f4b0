/*
 * Holds the balance, bank, tickets and game states, and turns them into the record text that is
 * saved. A change enters through apply(), which updates the members and calls onSave(); that
 * builds the text with record() and passes it on only if it differs from the last one. While saves
 * are held, onSave() just notes that one is due, and releaseSaves() makes it.
 */
#include "account/terminal.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace qs {

Terminal::Terminal(const std::optional<std::string>& record, SaveFunction saveFunction, RandomSource& random,
                   const std::vector<GameState>& games)
    : Terminal(parseAccountRecord(record.value_or("")), std::move(saveFunction), random, games) {}

Terminal::Terminal(const AccountRecord& parsed, SaveFunction saveFunction, RandomSource& random,
                   const std::vector<GameState>& games)
    : cardsBonusProperties(parsed.cardsBonus),
      gambleBonusProperties(random),
      save(std::move(saveFunction)),
      balance(parsed.credits),
      bankUnits(parsed.bank),
      deposit(parsed.firstDeposit),
      allin(parsed.allinCounter) {
    for (const GameState& made : games) {
        // Looks through the states built so far; a second state under the same id could never be
        // reached, as the lookup stops at the first.
        if (gameProperties(made.gameId)) {
            throw std::invalid_argument("two states for game " + std::to_string(made.gameId));
        }
        std::unique_ptr<SlotGameProperties> game = made.make(random);
        // These draws follow make() on the same source, so the order of games affects which cards
        // a seeded run shows.
        for (int& icon : game->gambleIcons) {
            icon = random.randRange(0, 3);
        }
        ids.push_back(made.gameId);
        states.push_back(std::move(game));
    }
}

bool Terminal::apply(const AccountChange& change) {
    // The new balance and tickets are both worked out before anything is assigned, because either
    // step may throw; a refused change leaves the account as it was.
    const Money credits = addMoney(balance, change.money.credits);
    const CardsBonusRecord tickets = ticketsAfter(change);
    balance = credits;
    bankUnits = bankUnits.changedBy(change.money.bank);
    cardsBonusProperties.values = tickets;
    if (change.allinCounter) {
        allin = *change.allinCounter;
    }
    // Happens once per account: the callback runs only on the step to 1, and before the save.
    if (change.firstDeposit && deposit != 1) {
        deposit = 1;
        if (firstDepositChanged) {
            firstDepositChanged();
        }
    }
    return onSave();
}

CardsBonusRecord Terminal::ticketsAfter(const AccountChange& change) const {
    CardsBonusRecord tickets = cardsBonusProperties.record();
    for (int kind = 0; kind < CardsBonusProperties::boughtTicketKinds; ++kind) {
        int& count = ticketsOfKind(tickets, kind);
        const int delta = change.tickets[static_cast<std::size_t>(kind)];
        // Taking 3 from a count of 2 is refused (2 < 3), and so is an addition that would pass the
        // largest int.
        if (delta < 0 ? count < -delta : count > std::numeric_limits<int>::max() - delta) {
            throw std::invalid_argument("a change of " + std::to_string(delta) + " to " + std::to_string(count) +
                                        " tickets of kind " + std::to_string(kind));
        }
        count += delta;
    }
    if (change.freeTicketTime) {
        tickets.lastFreeTicketTime = *change.freeTicketTime;
    }
    return tickets;
}

SlotGameProperties* Terminal::gameProperties(int gameId) {
    return const_cast<SlotGameProperties*>(std::as_const(*this).gameProperties(gameId));
}

const SlotGameProperties* Terminal::gameProperties(int gameId) const {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == gameId) {
            return states[i].get();
        }
    }
    return nullptr;
}

std::string Terminal::record() const {
    Money credits = balance;
    double bank = bankUnits.units();
    for (const auto& game : states) {
        // A win not yet taken is written as if already paid: with a denomination of 10, 20 credits
        // add 200 units to the saved balance and take 200 from the saved bank. The members
        // themselves stay unchanged.
        if (game->paid() > 0 && !game->isTaken) {
            const Money win = game->paid() * denomination;
            credits = addMoney(credits, win);
            bank -= static_cast<double>(win);
        }
    }
    return formatAccountRecord({credits, Bank(bank), cardsBonusProperties.record(), deposit, allin});
}

bool Terminal::onSave() {
    if (savesHeld) {
        saveDue = true;
        return false;
    }
    std::string text = record();
    if (text == lastSaved) {
        return false;
    }
    lastSaved = std::move(text);
    if (save) {
        save(lastSaved);
    }
    return true;
}

void Terminal::releaseSaves() {
    // Cleared before onSave(), which would otherwise only mark the save as due again. However many
    // changes were held, one record is built, from the state as it is now.
    savesHeld = false;
    if (saveDue) {
        saveDue = false;
        onSave();
    }
}

}  // namespace qs

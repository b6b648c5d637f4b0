#pragma once

#include "account/account_change.h"
#include "account/bank.h"
#include "account/cards_bonus_properties.h"
#include "account/game_history.h"
#include "account/gamble_bonus_properties.h"
#include "account/slot_game_properties.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs {

// The player's account: balance, bank, flags and tickets, saved as one record
// on every change, and the in-memory state of each game and of the gamble
// page. Lives from the client's creation to the end of the program; the game
// states hold callbacks into it, so it is neither copied nor moved.
//
// Money is 64-bit throughout (account/money.h): a change that would pass the
// 64-bit range throws instead of wrapping. The money, the tickets and the
// flags change only through apply(), one outcome at a time; the record is
// written only when its text changes, so that a save asked for after every
// step costs nothing when nothing moved.
class Terminal {
public:
    using SaveFunction = std::function<void(const std::string& record)>;
    // How a game makes its state: its own class, with the screen it shows
    // before its first spin drawn from the source given.
    struct GameState {
        int gameId = 0;
        std::function<std::unique_ptr<SlotGameProperties>(RandomSource& random)> make;
    };

    // A missing record reads as the empty text: every field at its default.
    // Nothing is saved while building. The game states are made in the order
    // given, which is also the order of the fold on save; they and the
    // starting gamble histories draw from `random`, used only while building.
    Terminal(const std::optional<std::string>& record, SaveFunction save, RandomSource& random,
             const std::vector<GameState>& games);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Money units.
    Money credits() const { return balance; }
    // The bank: what outcomes may still pay out.
    const Bank& bank() const { return bankUnits; }
    // 1 once a credit pack was bought; a change calls firstDepositChanged.
    int firstDeposit() const { return deposit; }
    std::function<void()> firstDepositChanged;
    // The All-In streak of the gamble page, -1 before the first.
    int allinCounter() const { return allin; }

    double percentage = 95;  // payout percentage
    int denomination = 10;   // money units per credit
    int currencyId = 0;      // index into Common::currenciesTitles

    // The one way the balance, the bank, the tickets and the flags change:
    // applies an outcome whole, then saves once (while a step holds saves,
    // the save is made at its end). A sum past the 64-bit range or a ticket
    // spent that is not held throws and changes nothing. Returns whether a
    // record was handed to the save function.
    bool apply(const AccountChange& change);

    // Read only: apply changes it.
    CardsBonusProperties cardsBonusProperties;
    // The latest rounds of each game; start-up restores them from the store.
    GameHistory history;
    GambleBonusProperties gambleBonusProperties;

    // The ids of the games, in the order their states were made.
    const std::vector<int>& gameIds() const { return ids; }
    // The state of a game by its id, or null for an id that is not a game.
    SlotGameProperties* gameProperties(int gameId);
    const SlotGameProperties* gameProperties(int gameId) const;
    // The state of a game as its own class; throws std::logic_error when the
    // game is missing or its state is of another class.
    template <class State>
    State& gameState(int gameId) {
        auto* state = dynamic_cast<State*>(gameProperties(gameId));
        if (!state) {
            throw std::logic_error("game " + std::to_string(gameId) + " has no state of the class asked for");
        }
        return *state;
    }

    // The record as it would be saved now: wins shown but not yet taken are
    // written as collected, without changing the account in memory.
    std::string record() const;
    // Hands record() to the save function, unless it is the text handed last;
    // returns whether it did. While saves are held it only notes that one is due.
    bool onSave();
    // Saves asked for from holdSaves() to releaseSaves() are made once, at
    // the release, so that a step of several changes writes one record.
    void holdSaves() { savesHeld = true; }
    void releaseSaves();

private:
    Terminal(const AccountRecord& parsed, SaveFunction save, RandomSource& random,
             const std::vector<GameState>& games);
    // The tickets as the change leaves them; throws for one that cannot be.
    CardsBonusRecord ticketsAfter(const AccountChange& change) const;

    std::vector<int> ids;
    std::vector<std::unique_ptr<SlotGameProperties>> states;  // same order as ids
    SaveFunction save;
    std::string lastSaved;  // empty before the first save
    bool savesHeld = false;
    bool saveDue = false;   // asked for while held
    Money balance = 10000;
    Bank bankUnits;
    int deposit = 0;
    int allin = -1;
};

}  // namespace qs

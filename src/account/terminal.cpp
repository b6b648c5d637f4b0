/*
 * Keeps the account in memory and turns it into one text record when something in it changes. A
 * new balance is stored first and then goes to onSave, which builds the text with record() and
 * passes it on only if it differs from the last one. Calls made between holdSaves and releaseSaves
 * merge into a single save.
 */
#include "account/terminal.h"

#include <stdexcept>
#include <utility>

namespace qs {

Terminal::Terminal(const std::optional<std::string>& record, SaveFunction saveFunction, RandomSource& random,
                   const std::vector<GameState>& games)
    : Terminal(parseAccountRecord(record.value_or("")), std::move(saveFunction), random, games) {}

Terminal::Terminal(const AccountRecord& parsed, SaveFunction saveFunction, RandomSource& random,
                   const std::vector<GameState>& games)
    : maxWin(parsed.maxWin),
      allinCounter(parsed.allinCounter),
      cardsBonusProperties([this] { onSave(); }, parsed.cardsBonus),
      gambleBonusProperties(random),
      save(std::move(saveFunction)),
      balance(parsed.credits),
      deposit(parsed.firstDeposit) {
    for (const GameState& made : games) {
        // The id is looked up among the states made so far, so a repeated id throws before a
        // second state is made.
        if (gameProperties(made.gameId)) {
            throw std::invalid_argument("two states for game " + std::to_string(made.gameId));
        }
        std::unique_ptr<SlotGameProperties> game = made.make(random);
        // Drawn from the same source after the game's own draws, so swapping the two steps changes
        // what a given seed yields.
        for (int& icon : game->gambleIcons) {
            icon = random.randRange(0, 3);
        }
        ids.push_back(made.gameId);
        states.push_back(std::move(game));
    }
}

void Terminal::setCredits(Money value) {
    if (value == balance) {
        return;
    }
    balance = value;
    onSave();
}

void Terminal::addCredits(Money delta) { setCredits(addMoney(balance, delta)); }

void Terminal::setFirstDeposit(int value) {
    if (value == deposit) {
        return;
    }
    deposit = value;
    if (firstDepositChanged) {
        firstDepositChanged();
    }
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
    double bank = maxWin;
    for (const auto& game : states) {
        // A win of 25 credits at 10 money units each adds 250 to the written credits and takes 250
        // from the written bank; balance and maxWin keep their values.
        if (game->paid() > 0 && !game->isTaken) {
            const Money win = game->paid() * denomination;
            credits = addMoney(credits, win);
            bank -= static_cast<double>(win);
        }
    }
    return formatAccountRecord({credits, bank, cardsBonusProperties.record(), deposit, allinCounter});
}

void Terminal::onSave() {
    if (savesHeld) {
        saveDue = true;
        return;
    }
    std::string text = record();
    if (text == lastSaved) {
        return;
    }
    lastSaved = std::move(text);
    if (save) {
        save(lastSaved);
    }
}

void Terminal::releaseSaves() {
    // Cleared first, or onSave would only mark the save as due again.
    savesHeld = false;
    if (saveDue) {
        saveDue = false;
        onSave();
    }
}

}  // namespace qs

#include "account/terminal.h"

#include <utility>

namespace qs {

Terminal::Terminal(const std::optional<std::string>& record, SaveFunction saveFunction, RandomSource& random,
                   NullScreenFunction nullScreen)
    : Terminal(parseAccountRecord(record.value_or("")), std::move(saveFunction), random, std::move(nullScreen)) {}

Terminal::Terminal(const AccountRecord& parsed, SaveFunction saveFunction, RandomSource& random,
                   NullScreenFunction nullScreen)
    : maxWin(parsed.maxWin),
      allinCounter(parsed.allinCounter),
      cardsBonusProperties([this] { onSave(); }, parsed.cardsBonus),
      gambleBonusProperties(random),
      save(std::move(saveFunction)),
      balance(parsed.credits),
      deposit(parsed.firstDeposit) {
    for (const int gameId : gameIds) {
        SlotGameProperties& game = *gameProperties(gameId);
        game.onSave = [this] { onSave(); };
        if (nullScreen) {
            game.slots = nullScreen(gameId, random);
        }
        for (int& icon : game.gambleIcons) {
            icon = random.randRange(0, 3);
        }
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
    switch (gameId) {
    case 1: return &ondaviraProperties;
    case 18: return &tombalethProperties;
    case 13: return &nautaroProperties;
    case 14: return &silvandroProperties;
    case 17: return &pirranoProperties;
    case 69: return &regaluneProperties;
    default: return nullptr;
    }
}

std::array<const SlotGameProperties*, 6> Terminal::games() const {
    std::array<const SlotGameProperties*, 6> states{};
    for (std::size_t i = 0; i < gameIds.size(); ++i) {
        states[i] = gameProperties(gameIds[i]);
    }
    return states;
}

std::string Terminal::record() const {
    Money credits = balance;
    double bank = maxWin;
    for (const SlotGameProperties* game : games()) {
        if (game->paid() > 0 && !game->isTaken) {
            const Money win = game->paid() * denomination;
            credits = addMoney(credits, win);
            bank -= static_cast<double>(win);
        }
    }
    return formatAccountRecord({credits, bank, cardsBonusProperties.record(), deposit, allinCounter});
}

void Terminal::onSave() {
    std::string text = record();
    if (text == lastSaved) {
        return;
    }
    lastSaved = std::move(text);
    if (save) {
        save(lastSaved);
    }
}

}  // namespace qs

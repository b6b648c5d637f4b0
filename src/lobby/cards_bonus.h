#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "account/money.h"
#include "lobby/cards_bonus_tables.h"
#include "client/count_up.h"
#include "lobby/lobby_page.h"

namespace qs {

class CardsBonusCard;
class CardsBonusProperties;

// The cards bonus: a ticket (free every bonus interval on the server clock,
// or bought: bronze, silver, gold) buys one pick among sixteen face-down
// cards; the picked value times the ticket's multiplier is won. The win goes
// into the balance at the pick; the player then takes it with a count-up or
// doubles it on the gamble page.
//
// Keys: 1 to 4 play the free, bronze, silver or gold ticket (or buy the one
// not held); with the cards dealt the arrows move a ring over them and Return
// or Space picks the ringed card; at the win Return or Space takes it, D
// doubles it. Escape goes back to the lobby, or takes a win on show.
class CardsBonus : public LobbyPage {
public:
    static constexpr int statusChooseTicket = 0;
    static constexpr int statusChooseCard = 1;
    static constexpr int statusWinMessage = 2;

    static constexpr std::int64_t showCardDelay = 125;         // ms per dealt card
    static constexpr std::int64_t showOtherCardsDelay = 500;   // ms after the pick has turned
    static constexpr std::int64_t showWinDelay = 2000;         // ms after the pick has turned
    static constexpr std::int64_t hideWinMessageDelay = 500;   // ms after the count-up

    explicit CardsBonus(GameClient& client);
    ~CardsBonus() override;

    int status() const override { return gameStatus; }
    std::string stateName() const override;
    // The lobby's tune plays on: the cards are part of the lobby.
    std::string musicTrack() const override { return lobbyMusic; }
    int currentTicketIndex() const { return ticket; }
    Money currentWin() const { return pendingWin; }
    // Seconds to the free ticket; -1 without server time (or just restarted), 0 ready.
    std::int64_t freeTicketTime() const { return freeCountdown; }
    const std::vector<int>& currentCardsWins() const { return cardsWinsOrder; }
    int dealtCards() const { return static_cast<int>(cards.size()); }
    bool handleKey(const KeyEvent& event) override;
    int cardCursor() const { return cursor; }  // the ringed card, -1 before an arrow key

private:
    void onInput(int code) override;
    void setStatus(int status);
    void touchInStatus(const std::string& path, int code, std::initializer_list<int> statuses);

    void showCredits();
    void updateBonus();
    void onTick();
    void showFreeLabel();

    bool isUsable(int ticketIndex) const;
    void initTicket(int ticketIndex);
    void showBackgrounds(int frame);
    void showCard();
    void selectCard(int card);
    void cardTurned();
    void showOtherCards();
    void showWin();
    void closeWinMessage();
    void hideWinMessage();
    void doubleWin();
    void leave();
    bool cardKey(const KeyEvent& event);
    void moveCursor(int columns, int rows);
    void showCursor(int card);

    const CardsBonusProperties& tickets;
    int gameStatus = statusChooseTicket;
    int ticket = 0;
    std::vector<int> cardsWinsOrder;
    std::vector<std::shared_ptr<CardsBonusCard>> cards;
    int selectedCardIndex = -1;
    int cursor = -1;
    Money pendingWin = 0;
    std::int64_t freeCountdown = -2;  // -2 forces the first redraw
};

}  // namespace qs

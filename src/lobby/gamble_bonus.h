#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/count_up.h"
#include "lobby/gamble_rules.h"
#include "lobby/lobby_page.h"

namespace qs {

class GambleBonusProperties;

// The gamble page: the stake goes on the colour of one card (doubled) or on
// its suit (quadrupled), again and again, until the player collects or
// loses. All In from the lobby pours the whole balance into the stake; the
// cards bonus doubles its win here. Money moves when each card shows; the
// count-ups only display it.
//
// Keys: R red, B black, 1 to 4 the suits as shown (diamonds, hearts, clubs,
// spades), Return, Space or Escape collect.
class GambleBonus : public LobbyPage {
public:
    // Where the page was opened from, and so where it returns.
    static constexpr int mainPage = 0;        // the lobby's All In
    static constexpr int cardsBonusPage = 2;  // the cards bonus's double

    static constexpr std::int64_t waitContinueGambleTimeout = 1000;  // ms
    static constexpr std::int64_t waitCloseGambleTimeout = 1000;     // ms

    // Shown when a bet's win would pass the largest balance; the bet is not made.
    static inline const Message balanceFullMessage = tr("THE BALANCE CANNOT HOLD THIS WIN");

    // win: the stake in credits, already part of the balance.
    GambleBonus(GameClient& client, Money win, int fromPage = mainPage);

    int status() const override { return gameStatus; }
    std::string stateName() const override { return gameStatus == 0 ? "offer" : busyWith; }
    Money win() const { return stake; }
    int fromPage() const { return openedFrom; }
    bool handleKey(const KeyEvent& event) override;

private:
    void onInput(int code) override;
    void setStatus(int status);
    void setBusy(const char* doing);

    void showCredits();
    void showAmounts(Money amount);
    void clearTable();
    void showHistory();

    void showAllIn();
    void showGamble();
    void select(const GambleBet& bet);
    GambleAccount accountReading() const;
    void showResult(const GambleOutcome& outcome);
    void continueGambleResult();
    void takeGambleWin();
    void closeGamble();

    GambleBonusProperties& game;
    Money stake;
    int openedFrom;
    int gameStatus = -1;
    const char* busyWith = "opening";  // while busy: the stake pouring in, a card, collecting
};

}  // namespace qs

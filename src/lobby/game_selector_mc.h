#pragma once

#include <array>
#include <memory>

#include "lobby/games_selection.h"
#include "lobby/free_ticket.h"
#include "lobby/lobby_page.h"

namespace qs {

class GameSelectorBtn;

// The lobby: the six games as picture tiles, the balance, the bonus button
// with the free-ticket countdown, All In, and the payments panel with the
// eight credit packs. Shows a banner for the doubled first purchase once per
// run. The first page after start-up and the page every other one returns to.
//
// Keys: the arrows move the selection (Up and Down by a row), Return or Space
// opens it, C the cards bonus, B the payments panel (1 to 8 buy its packs,
// B or Escape closes it), A asks before going All In. Escape closes the
// banner or the question first.
class GameSelectorMc : public LobbyPage {
public:
    static constexpr int gamesPerPage = GamesSelection::gamesPerPage;

    // Faces of bonus_btn_mc.
    static constexpr int faceReady = 1;
    static constexpr int faceWaiting = 2;
    static constexpr int faceCounting = 3;
    static constexpr int faceOffline = 4;  // no time: the service cannot be reached

    explicit GameSelectorMc(GameClient& client);
    ~GameSelectorMc() override;

    int status() const override { return paymentsOpen ? 1 : 0; }
    std::string stateName() const override;
    std::string musicTrack() const override { return lobbyMusic; }
    bool handleKey(const KeyEvent& event) override;

    const GamesSelection& selection() const { return games; }
    // Selects game `id`, turning to the lobby page that holds it, and opens it
    // as the open code does (a code the panel's mask or a block refuses opens
    // nothing); false, with nothing changed, for a game the lobby does not offer.
    bool openGame(int id);
    bool isPaymentsShown() const { return paymentsOpen; }
    bool isAllInAsked() const;

private:
    void onInput(int code) override;
    void onPaymentsInput(int code);
    void onLobbyInput(int code);

    void initGamesPage(int page, bool selectFirst);
    void showTiles();
    void markSelection();
    void move(void (GamesSelection::*step)());
    void showSelectionFrom(int shownPage);

    void showCredits();
    void showCurrency();
    void onTick();
    void showAllIn();
    void showFirstDepositBanner();
    void hideFirstDepositBanner();
    void showModalDim();
    void firstDepositChanged();
    void showPacks();
    void showPayments();
    void hidePayments();
    bool canGoAllIn() const;
    void allIn();
    void openSelectedGame();
    void askAllIn();
    void answerAllIn(bool stake);
    bool allInKey(const KeyEvent& event);
    bool bannerKey(const KeyEvent& event);
    bool paymentsKey(const KeyEvent& event);
    bool lobbyKey(const KeyEvent& event);

    GamesSelection games;
    std::array<std::shared_ptr<GameSelectorBtn>, gamesPerPage> tiles{};
    bool paymentsOpen = false;
    std::int64_t ticketCountdown = FreeTicketState::notYet;  // as last shown
};

}  // namespace qs

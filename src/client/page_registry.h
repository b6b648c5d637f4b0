#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/page.h"

namespace qs {

class GameClient;

// Which page class opens for which routing step. The client knows no page
// class: the application registers every factory at start-up (src/app), so
// src/client depends neither on src/lobby nor on src/slots.
//
//   registry.registerGame(1, &Ondavira::makePage);
//   registry.registerLobby([](GameClient& c) { return std::make_shared<GameSelectorMc>(c); });
//   registry.registerGambleBonus([](GameClient& c, Money win, int fromPage) {
//       return std::make_shared<GambleBonus>(c, win, fromPage); });
//
// A factory runs inside the routing step, after the old page was unloaded;
// the page it returns is put into the page frame at once. Tests register
// small pages of their own.
class PageRegistry {
public:
    using Factory = std::function<PagePtr(GameClient& client)>;
    // win: credits staked on the gamble page; fromPage: where it was opened from.
    using GambleFactory = std::function<PagePtr(GameClient& client, Money win, int fromPage)>;

    // The game whose page opens for an id that has none of its own.
    static constexpr int fallbackGameId = 1;

    class MissingPageError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    // `sounds`: the asset names of the game's own sounds, made as its page
    // opens and let go when it closes.
    void registerGame(int gameId, Factory factory, std::vector<std::string> sounds = {});
    void registerLobby(Factory factory);
    void registerCardsBonus(Factory factory);
    void registerGambleBonus(GambleFactory factory);

    bool hasGame(int gameId) const { return games.count(gameId) != 0; }
    // The sounds of the game whose page opens for the id (see makeGame).
    const std::vector<std::string>& gameSounds(int gameId) const;

    // The page of a game; an id without a page of its own gets game 1's page.
    // Each throws MissingPageError when nothing fits (a start-up wiring fault).
    PagePtr makeGame(GameClient& client, int gameId) const;
    PagePtr makeLobby(GameClient& client) const;
    PagePtr makeCardsBonus(GameClient& client) const;
    PagePtr makeGambleBonus(GameClient& client, Money win, int fromPage) const;

private:
    std::map<int, Factory> games;
    std::map<int, std::vector<std::string>> soundsOfGames;
    Factory lobby;
    Factory cardsBonus;
    GambleFactory gambleBonus;
};

}  // namespace qs

/*
 * Stores the factories that build each page and calls the right one on request, making a new page
 * each time. Games are looked up by id, and an unregistered id is served by the page and the
 * sounds of fallbackGameId. If no factory can be found, MissingPageError names the page that was
 * wanted.
 */
#include "client/page_registry.h"

#include <string>
#include <utility>

namespace qs {

namespace {

// One template serves factories with different parameters, forwarding whatever arguments they
// take. Testing for an empty factory first gives an error that names the page.
template <class F, class... Args>
PagePtr makeWith(const F& factory, const char* what, Args&&... args) {
    if (!factory) {
        throw PageRegistry::MissingPageError(std::string("no page registered for ") + what);
    }
    return factory(std::forward<Args>(args)...);
}

}  // namespace

void PageRegistry::registerGame(int gameId, Factory factory, std::vector<std::string> sounds) {
    // Registering an id again replaces both its factory and its sounds.
    games[gameId] = std::move(factory);
    soundsOfGames[gameId] = std::move(sounds);
}

const std::vector<std::string>& PageRegistry::gameSounds(int gameId) const {
    static const std::vector<std::string> none;
    // The choice depends on games, as in makeGame, so the sounds belong to the page that would
    // really be built.
    auto found = soundsOfGames.find(games.count(gameId) ? gameId : fallbackGameId);
    // The empty list is static so that the returned reference stays valid after the call.
    return found == soundsOfGames.end() ? none : found->second;
}

void PageRegistry::registerLobby(Factory factory) { lobby = std::move(factory); }

void PageRegistry::registerCardsBonus(Factory factory) { cardsBonus = std::move(factory); }

void PageRegistry::registerGambleBonus(GambleFactory factory) { gambleBonus = std::move(factory); }

PagePtr PageRegistry::makeGame(GameClient& client, int gameId) const {
    auto found = games.find(gameId);
    if (found == games.end()) {
        found = games.find(fallbackGameId);
    }
    if (found == games.end()) {
        throw MissingPageError("no page registered for game " + std::to_string(gameId) +
                               " nor for game " + std::to_string(fallbackGameId));
    }
    return found->second(client);
}

PagePtr PageRegistry::makeLobby(GameClient& client) const { return makeWith(lobby, "the lobby", client); }

PagePtr PageRegistry::makeCardsBonus(GameClient& client) const {
    return makeWith(cardsBonus, "the cards bonus", client);
}

PagePtr PageRegistry::makeGambleBonus(GameClient& client, Money win, int fromPage) const {
    return makeWith(gambleBonus, "the gamble page", client, win, fromPage);
}

}  // namespace qs

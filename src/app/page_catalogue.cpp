/*
 * Fills the registry with functions that make pages and the catalogue with the artwork they use,
 * the lobby's share first, then the slot games'.
 */
#include "app/page_catalogue.h"

#include <memory>

#include "client/page_registry.h"
#include "lobby/art/lobby_art.h"
#include "lobby/cards_bonus.h"
#include "lobby/gamble_bonus.h"
#include "lobby/game_selector_mc.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/registry/page/slot_game_pages.h"

namespace qs {

namespace {

void registerLobbyPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerLobbyArt(catalogue, {slotGameIds.begin(), slotGameIds.end()});
    // No page is built during registration: the registry receives factories, and the client a page
    // belongs to arrives as an argument when one is called.
    registry.registerLobby([](GameClient& client) { return std::make_shared<GameSelectorMc>(client); });
    registry.registerCardsBonus([](GameClient& client) { return std::make_shared<CardsBonus>(client); });
    registry.registerGambleBonus([](GameClient& client, Money win, int fromPage) {
        return std::make_shared<GambleBonus>(client, win, fromPage);
    });
}

}  // namespace

void registerPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerLobbyPages(registry, catalogue);
    registerSlotGamePages(registry, catalogue);
}

}  // namespace qs

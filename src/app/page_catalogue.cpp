#include "app/page_catalogue.h"

#include <memory>

#include "client/page_registry.h"
#include "lobby/art/lobby_art.h"
#include "lobby/cards_bonus.h"
#include "lobby/gamble_bonus.h"
#include "lobby/game_selector_mc.h"

namespace qs {

namespace {

void registerLobbyPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerLobbyArt(catalogue);
    registry.registerLobby([](GameClient& client) { return std::make_shared<GameSelectorMc>(client); });
    registry.registerCardsBonus([](GameClient& client) { return std::make_shared<CardsBonus>(client); });
    registry.registerGambleBonus([](GameClient& client, int win, int fromPage) {
        return std::make_shared<GambleBonus>(client, win, fromPage);
    });
}

}  // namespace

void registerPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerLobbyPages(registry, catalogue);
}

}  // namespace qs

#include "app/page_catalogue.h"

#include <memory>

#include "client/page_registry.h"
#include "lobby/art/lobby_art.h"
#include "lobby/cards_bonus.h"
#include "lobby/gamble_bonus.h"
#include "lobby/game_selector_mc.h"
#include "slots/games/nautaro/art/nautaro_art.h"
#include "slots/games/nautaro/page/nautaro_game.h"
#include "slots/games/ondavira/art/ondavira_art.h"
#include "slots/games/ondavira/page/ondavira_game.h"
#include "slots/games/pirrano/art/pirrano_art.h"
#include "slots/games/pirrano/page/pirrano_game.h"
#include "slots/games/regalune/art/regalune_art.h"
#include "slots/games/regalune/page/regalune_game.h"
#include "slots/games/silvandro/art/silvandro_art.h"
#include "slots/games/silvandro/page/silvandro_game.h"
#include "slots/games/tombaleth/art/tombaleth_art.h"
#include "slots/games/tombaleth/page/tombaleth_game.h"

namespace qs {

namespace {

void registerLobbyPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerLobbyArt(catalogue);
    registry.registerLobby([](GameClient& client) { return std::make_shared<GameSelectorMc>(client); });
    registry.registerCardsBonus([](GameClient& client) { return std::make_shared<CardsBonus>(client); });
    registry.registerGambleBonus([](GameClient& client, Money win, int fromPage) {
        return std::make_shared<GambleBonus>(client, win, fromPage);
    });
}

void registerSlotPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerOndaviraArt(catalogue);
    registry.registerGame(1, [](GameClient& client) { return std::make_shared<OndaviraGame>(client); });
    registerTombalethArt(catalogue);
    registry.registerGame(18, [](GameClient& client) { return std::make_shared<TombalethGame>(client); });
    registerPirranoArt(catalogue);
    registry.registerGame(17, [](GameClient& client) { return std::make_shared<PirranoGame>(client); });
    registerNautaroArt(catalogue);
    registry.registerGame(13, [](GameClient& client) { return std::make_shared<NautaroGame>(client); });
    registerSilvandroArt(catalogue);
    registry.registerGame(14, [](GameClient& client) { return std::make_shared<SilvandroGame>(client); });
    registerRegaluneArt(catalogue);
    registry.registerGame(69, [](GameClient& client) { return std::make_shared<RegaluneGame>(client); });
}

}  // namespace

void registerPages(PageRegistry& registry, AssetCatalogue& catalogue) {
    registerLobbyPages(registry, catalogue);
    registerSlotPages(registry, catalogue);
}

}  // namespace qs

#pragma once

#include "runtime/asset_catalogue.h"

#include <vector>

namespace qs {

// Registers the artwork of the lobby layer, with a tile picture for each of
// the games (the catalogue must hold the lobby/, gamble/, cards/ and
// cardsbonus/ pictures, e.g. by loadImages of the assets folder, with
// lobby/game_<id> for each game):
//
//   "GameSelectorMcArt"  the lobby page, 800x600
//   "GameSelectorBtn"    a lobby tile
//   "GambleBonusArt"     the gamble page, 800x600
//   "CardsBonusArt"      the cards-bonus page, 800x600
//   "CardsBonusCard"     a card of the cards bonus
void registerLobbyArt(AssetCatalogue& catalogue, const std::vector<int>& gameIds);

// The parts of each, registered by registerLobbyArt.
void registerGameSelectorArt(AssetCatalogue& catalogue, const std::vector<int>& gameIds);
void registerGambleBonusArt(AssetCatalogue& catalogue);
void registerCardsBonusArt(AssetCatalogue& catalogue);

}  // namespace qs

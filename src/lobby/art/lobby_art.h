#pragma once

#include "runtime/asset_catalogue.h"

namespace qs {

// Registers the artwork of the lobby layer (the catalogue must hold the
// lobby/, gamble/, cards/ and cardsbonus/ pictures, e.g. by loadImages of the
// assets folder):
//
//   "GameSelectorMcArt"  the lobby page, 800x600
//   "GameSelectorBtn"    a lobby tile
//   "GambleBonusArt"     the gamble page, 800x600
//   "CardsBonusArt"      the cards-bonus page, 800x600
//   "CardsBonusCard"     a card of the cards bonus
void registerLobbyArt(AssetCatalogue& catalogue);

// The parts of each, registered by registerLobbyArt.
void registerGameSelectorArt(AssetCatalogue& catalogue);
void registerGambleBonusArt(AssetCatalogue& catalogue);
void registerCardsBonusArt(AssetCatalogue& catalogue);

}  // namespace qs

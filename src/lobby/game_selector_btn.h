#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"

#include <vector>

namespace qs {

// A lobby tile: the game's picture in a rim; frame 1 is the normal face and
// frame 2 the selected one. game_image_mc shows the picture of game id n at
// its frame n; coming_soon_mc covers the picture of a place with no game.
class GameSelectorBtn : public MovieClip {
public:
    static constexpr int normalFrame = 1;
    static constexpr int selectedFrame = 2;
    static constexpr double width = 230;  // design units
    static constexpr double height = 170;

    // A picture for each of the games: lobby/game_<id> at the frame of its id.
    GameSelectorBtn(const AssetCatalogue& catalogue, const std::vector<int>& gameIds);

    void setGame(int gameId, bool comingSoon);
    int gameId() const { return id; }
    bool comingSoon() const { return soon; }

private:
    int id = 0;
    bool soon = true;
    int breath = 0;  // display frames into the glow's breath
};

// Registers "GameSelectorBtn" (the catalogue must hold the lobby pictures).
void registerGameSelectorBtn(AssetCatalogue& catalogue, const std::vector<int>& gameIds);

}  // namespace qs

#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "runtime/shape.h"

#include <cstdint>
#include <vector>

namespace qs {

// A lobby tile: the game's picture in a rim; frame 1 is the normal face and
// frame 2 the selected one. game_image_mc shows the picture of game id n at
// its frame n; coming_soon_mc covers the picture of a place with no game.
// The selected tile's glow breathes while somebody plays; after restFrames
// display frames without input it rests at its brightest, so that a lobby
// left alone draws nothing, and the next input picks the breath up there.
class GameSelectorBtn : public MovieClip {
public:
    static constexpr int normalFrame = 1;
    static constexpr int selectedFrame = 2;
    static constexpr double width = 230;  // design units
    static constexpr double height = 170;
    static constexpr int breathFrames = 45;              // display frames of one breath
    static constexpr int restFrames = 30 * 30;           // 30 s without input at 30 frames a second
    static constexpr int brightestBreath = breathFrames / 2;

    // A picture for each of the games: lobby/game_<id> at the frame of its id.
    GameSelectorBtn(const AssetCatalogue& catalogue, const std::vector<int>& gameIds);

    void setGame(int gameId, bool comingSoon);
    int gameId() const { return id; }
    bool comingSoon() const { return soon; }

    bool glowResting() const { return !onEnterFrame; }

private:
    void startBreathing();
    void breathe();
    void showBreath();
    void rest(Stage& stage);

    int id = 0;
    bool soon = true;
    Shape* glow = nullptr;
    int breath = 0;  // display frames into the glow's breath
    int quietFrames = 0;  // display frames since the last input
    std::uint64_t inputsSeen = 0;
};

// Registers "GameSelectorBtn" (the catalogue must hold the lobby pictures).
void registerGameSelectorBtn(AssetCatalogue& catalogue, const std::vector<int>& gameIds);

}  // namespace qs

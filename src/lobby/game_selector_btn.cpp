/*
 * Builds a lobby tile in layers, from the glow at the back to the rim in front, and animates the
 * glow. The tile's own frame drives its look: a frame animator passes the frame on to the rim and
 * the glow. breathe runs on display frames until rest unhooks it, and the next input hooks it up
 * again.
 */
#include "lobby/game_selector_btn.h"

#include <algorithm>
#include <memory>
#include <string>

#include "art/art_parts.h"
#include "runtime/stage.h"

namespace qs {

namespace {

constexpr double pictureX = 10;  // the hole of the tile rims
constexpr double pictureY = 20;

// A soft gold light behind the selected tile's rim.
std::shared_ptr<Shape> selectionGlow() {
    auto glow = std::make_shared<Shape>();
    glow->name = "glow_mc";
    glow->roundRect(-8, -8, GameSelectorBtn::width + 16, GameSelectorBtn::height + 16, 18,
                    Fill::radial({{0.6, Color{255, 214, 90, 200}}, {1, Color{255, 214, 90, 0}}}));
    glow->mouseEnabled = false;
    return glow;
}

std::shared_ptr<MovieClip> gamePictures(const AssetCatalogue& catalogue, const std::vector<int>& gameIds) {
    // The frame number is the game id, so the clip needs as many frames as the largest id: ids 1,
    // 3 and 7 make seven frames, four of them without a picture.
    const int frames = gameIds.empty() ? 1 : *std::max_element(gameIds.begin(), gameIds.end());
    auto pictures = makeClip("game_image_mc", frames, pictureX, pictureY);
    for (int gameId : gameIds) {
        pictures->addTimelineChild(makePicture(catalogue, "lobby/game_" + std::to_string(gameId)), gameId, gameId);
    }
    return pictures;
}

}  // namespace

GameSelectorBtn::GameSelectorBtn(const AssetCatalogue& catalogue, const std::vector<int>& gameIds) : MovieClip(2) {
    className = "GameSelectorBtn";
    auto glowShape = selectionGlow();
    glow = glowShape.get();
    addChild(glowShape);
    addChild(gamePictures(catalogue, gameIds));
    auto soonPicture = makePicture(catalogue, "lobby/coming_soon", pictureX, pictureY);
    soonPicture->name = "coming_soon_mc";
    addChild(soonPicture);
    auto rim = pictureFrames(catalogue, "frame_mc", {"lobby/tile_frame", "lobby/tile_frame_selected"});
    rim->mouseEnabled = true;
    addChild(rim);
    // The plain pointers hold because the rim and the glow are children of this tile.
    addFrameAnimator([rimClip = rim.get(), glowShape = glow](int frame) {
        rimClip->gotoAndStop(frame);
        glowShape->visible = frame == selectedFrame;
    });
    startBreathing();
    setGame(0, true);
}

void GameSelectorBtn::startBreathing() {
    quietFrames = 0;
    onEnterFrame = [this] { breathe(); };
}

void GameSelectorBtn::breathe() {
    Stage& onStage = *stage();
    // Input is noticed by comparing the stage's running count with the one last seen.
    if (onStage.inputsSoFar() != inputsSeen) {
        inputsSeen = onStage.inputsSoFar();
        quietFrames = 0;
    }
    // With reduced motion the glow stands still at its brightest, as a lobby left alone does.
    if (onStage.reducedMotion) {
        breath = brightestBreath;
        showBreath();
        rest(onStage);
        return;
    }
    // After restFrames it still waits for the brightest step, so the glow does not jump when it
    // stops.
    if (++quietFrames > restFrames && breath == brightestBreath) {
        rest(onStage);
        return;
    }
    breath = (breath + 1) % breathFrames;
    showBreath();
}

void GameSelectorBtn::showBreath() {
    // A triangle wave: step 0 gives alpha 0.55, and step 22 of 45 gives about 0.99.
    const double phase = static_cast<double>(breath) / breathFrames;
    glow->alpha = 0.55 + 0.45 * (phase < 0.5 ? phase * 2 : (1 - phase) * 2);
}

// Nothing wants display frames for the tile until the next input.
void GameSelectorBtn::rest(Stage& onStage) {
    onEnterFrame = nullptr;
    // The tile may be replaced while it waits, as the lobby does on a page change, so the callback
    // holds it weakly and does nothing once it is gone.
    onStage.onNextInput([tile = std::weak_ptr<DisplayObject>(weak_from_this())] {
        if (auto self = std::static_pointer_cast<GameSelectorBtn>(tile.lock())) {
            self->startBreathing();
        }
    });
}

void GameSelectorBtn::setGame(int gameId, bool comingSoon) {
    id = gameId;
    soon = comingSoon;
    auto* pictures = findAs<MovieClip>("game_image_mc");
    pictures->visible = !comingSoon;
    if (!comingSoon) {
        pictures->gotoAndStop(gameId);
    }
    find("coming_soon_mc")->visible = comingSoon;
    buttonMode = !comingSoon;
}

void registerGameSelectorBtn(AssetCatalogue& catalogue, const std::vector<int>& gameIds) {
    // The ids are copied, but the catalogue is held by reference and must outlive the registered
    // factory.
    catalogue.registerClip("GameSelectorBtn", [&catalogue, gameIds] {
        return std::make_shared<GameSelectorBtn>(catalogue, gameIds);
    });
}

}  // namespace qs

#pragma once

#include <functional>

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"

namespace qs {

// A card of the cards bonus. Frame 1 lies face down; playing from frame 2
// turns it over (it narrows to its edge and widens again face up), the face
// shows from frame 6 on, and the last frame holds it face up.
// card_mc.multiplier_mc shows the value of value slot s at its frame s + 1.
class CardsBonusCard : public MovieClip {
public:
    static constexpr int frames = 10;
    static constexpr int faceFrame = 6;
    static constexpr double width = 96;  // design units
    static constexpr double height = 128;

    explicit CardsBonusCard(const AssetCatalogue& catalogue);

    // Turns the card over to show the value of `valueSlot` (0..15), then
    // calls `turned` (may be empty) once it holds face up.
    void turnOver(int valueSlot, std::function<void()> turned);
    bool isTurned() const { return currentFrame() == frames; }
    // The picked card's gold ring.
    void setHighlighted(bool on);

private:
    int slot = 0;
    std::function<void()> onTurned;
};

// Registers "CardsBonusCard" (the catalogue must hold the cardsbonus pictures).
void registerCardsBonusCard(AssetCatalogue& catalogue);

}  // namespace qs

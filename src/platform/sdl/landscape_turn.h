#pragma once

#include <SDL.h>

#include "runtime/graphics.h"

namespace qs {

// Shows the landscape game in a window taller than wide the way a
// landscape-only app shows on a phone held upright: turned a quarter to the
// right over the whole window, so that the player turns the phone to play.
// Pointer positions are turned back into the game's landscape pixels. (The
// canvas turns the picture: WindowCanvas::turn.)
class LandscapeTurn {
public:
    // Whether a window of that size (pixels) shows the game turned.
    static bool turns(int windowWidth, int windowHeight) { return windowHeight > windowWidth; }
    // A point of a turned window, in the game's landscape pixels.
    static void toGame(double& x, double& y, int windowWidth);
    // Where an area of the game (its pixels) shows in a turned window.
    static RectF toWindow(const RectF& area, int windowWidth);
};

}  // namespace qs
